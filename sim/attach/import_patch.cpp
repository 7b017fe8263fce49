/*
 * Redirects a loaded module's imports by overwriting the address slots through which its code
 * calls them. ReplaceImports checks the image headers, walks the import descriptors up to the one
 * with no name, and passes each to ReplaceFromDll, which compares names and writes matching slots.
 * A vector with one flag per table entry collects what was replaced and gives the count returned.
 */
#include "import_patch.h"
#include <string.h>
#include <vector>

namespace {

template <typename T>
T* At(HMODULE module, DWORD rva)
{
    // An RVA is an offset from the load address, which is the value of the module handle.
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + rva);
}

const IMAGE_NT_HEADERS* Headers(HMODULE module)
{
    char path[MAX_PATH];
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    // The order matters: a null handle would make GetModuleFileNameA answer for the executable,
    // and e_magic is read once the handle is known to be a loaded module.
    if (!module || !GetModuleFileNameA(module, path, sizeof path) || dos->e_magic != IMAGE_DOS_SIGNATURE)
        return nullptr;
    const auto* nt = At<const IMAGE_NT_HEADERS>(module, static_cast<DWORD>(dos->e_lfanew));
    return nt->Signature == IMAGE_NT_SIGNATURE ? nt : nullptr;
}

bool WriteSlot(ULONG_PTR* slot, const void* value)
{
    DWORD old;
    // The slot's page may be read-only, so it is made writable for the store and then gets its
    // former protection back.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old))
        return false;
    *slot = reinterpret_cast<ULONG_PTR>(value);
    VirtualProtect(slot, sizeof *slot, old, &old);
    return true;
}

void ReplaceFromDll(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& d,
                    const ImportReplacement* table, int count, std::vector<bool>& found)
{
    const char* dll = At<const char>(module, d.Name);
    // Names come from the lookup table, addresses sit in the bound table.
    auto* names = At<IMAGE_THUNK_DATA>(module, d.OriginalFirstThunk ? d.OriginalFirstThunk
                                                                    : d.FirstThunk);
    auto* slots = At<IMAGE_THUNK_DATA>(module, d.FirstThunk);
    // Both tables run in parallel, so they advance together, also past ordinal imports, which have
    // no name to compare.
    for (; names->u1.AddressOfData; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
            continue;
        const char* name =
            At<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData))->Name;
        for (int i = 0; i < count; ++i) {
            if (_stricmp(dll, table[i].dll) == 0 && strcmp(name, table[i].function) == 0 &&
                WriteSlot(&slots->u1.Function, table[i].with))
                found[static_cast<size_t>(i)] = true;
        }
    }
}

}  // namespace

int ReplaceImports(HMODULE module, const ImportReplacement* table, int count)
{
    const IMAGE_NT_HEADERS* nt = Headers(module);
    if (!nt)
        return -1;
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return 0;
    // Flags instead of a counter: an entry matched in several slots still counts once. A negative
    // count gives an empty vector.
    std::vector<bool> found(static_cast<size_t>(count > 0 ? count : 0));
    for (auto* d = At<const IMAGE_IMPORT_DESCRIPTOR>(module, dir.VirtualAddress); d->Name; ++d)
        ReplaceFromDll(module, *d, table, count, found);
    int n = 0;
    for (bool f : found)
        n += f;
    return n;
}
