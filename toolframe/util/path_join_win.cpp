#include "util/path_join.h"

#include <windows.h>
#include <shlwapi.h>

#include <cstring>

static_assert(kPathLimit == MAX_PATH, "path buffers are MAX_PATH bytes");

bool JoinPath(char* out, const char* folder, const char* name)
{
    out[0] = '\0';
    // Room for the folder, a backslash, the name and the terminating zero.
    if (std::strlen(folder) + 1 + std::strlen(name) >= kPathLimit)
        return false;
    std::strcpy(out, folder);
    if (!PathAppendA(out, name)) {
        out[0] = '\0';
        return false;
    }
    return true;
}
