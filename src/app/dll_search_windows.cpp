// Windows: DLLs are loaded from the system folder only, never from the
// program's own folder or the current folder, where a planted file of the
// same name would run its code in the program. Every DLL but kernel32 and the
// C runtime is delay-loaded (cmake/WindowsDelayLoad.cmake); this runs while
// the program's static objects are made, before anything can call into them
// and before the toolkit loads DLLs of its own with LoadLibrary.
#include <windows.h>

#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
#endif

namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// Runs before the other static objects' constructors (priority 101), the
// toolkit's included.
__attribute__((constructor(101))) void SearchSystemFolderOnly()
{
    // kernel32 is a KnownDLL; SetDefaultDllDirectories exists from Windows 8
    // (and Windows 7 with KB2533623), so it is looked up, not imported.
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setDefault = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFunction>(
                                         reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                                   : nullptr;
    if (setDefault)
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Older systems: at least the current folder leaves the search.
    SetDllDirectoryW(L"");

    // System DLLs load some DLLs of their own by name, and not every loader
    // applies the restricted search to those: Wine's themes library loads
    // msimg32.dll at the first themed drawing from the program's folder
    // first. Loaded now from the system folder by its full path, it is
    // found already loaded then. The handle is kept for the program's life.
    wchar_t path[MAX_PATH + 16];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        lstrcpyW(path + length, L"\\msimg32.dll");
        LoadLibraryW(path);
    }
}

} // namespace
