// The x86 stdcall window-procedure thunk: a few bytes of code, one per
// object, that put the object pointer in place of the window handle (the
// first stack argument) and jump to a static procedure.
#pragma once
#include <windows.h>

namespace ATL {

class CStdCallThunk {
public:
    // Executable memory for one thunk, from a pool shared by all threads;
    // NULL when no such memory can be had.
    static CStdCallThunk* Allocate();
    // Gives the thunk back; NULL, a thunk already given back or a pointer
    // the pool never handed out is ignored.
    static void Free(CStdCallThunk* thunk);

    // From now on a call of the thunk enters proc with pThis as its first argument.
    void Init(const void* proc, const void* pThis);
    WNDPROC GetWndProc() { return reinterpret_cast<WNDPROC>(this); }

    CStdCallThunk() = delete;
    CStdCallThunk(const CStdCallThunk&) = delete;
    CStdCallThunk& operator=(const CStdCallThunk&) = delete;

    static constexpr size_t kCodeSize = 13;

private:
    BYTE m_code[kCodeSize];
};

}  // namespace ATL
