// Puts a simulator's functions in place of system calls that one loaded
// module imports, in this process only: the module's import table is
// rewritten in memory, its file stays as it is.
#pragma once
#include <windows.h>

struct ImportReplacement {
    const char* dll;        // the module the call is imported from, e.g. "winusb.dll"
    const char* function;   // its name
    const void* with;       // the simulator's function of the same signature
};

// Rewrites every listed import of module; a name the module does not import
// is left out. Returns how many entries of the table the module imports (all
// of their slots now lead to the simulator), or -1 when module is not a
// loaded image.
int ReplaceImports(HMODULE module, const ImportReplacement* table, int count);
