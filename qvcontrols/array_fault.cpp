/*
 * Reports a failed array bounds check, to the debugger on Windows and to stderr elsewhere, and
 * never returns to its caller.
 */
#include "helperfunc.h"
#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#endif

void PointerArrayBoundsFault(const char* file, int line)
{
    char text[128];
    std::snprintf(text, sizeof text, "%s(%d): assertion failed: nIndex >= 0 && nIndex < m_nSize\n", file, line);
#ifdef _WIN32
    OutputDebugStringA(text);
    RaiseException(EXCEPTION_ARRAY_BOUNDS_EXCEEDED, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#else
    std::fputs(text, stderr);
#endif
    std::abort();
}
