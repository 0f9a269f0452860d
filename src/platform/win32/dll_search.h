// Where the program looks for the DLLs it loads. A setup program is mostly
// started from a downloads folder that other programs can write into, and
// often elevated: a DLL found there instead of in the System folder would
// run inside it. The program therefore imports at load time only DLLs that
// Windows always takes from the System folder, loads every other one by its
// full System-folder path (RuntimeLibrary), and, before anything else,
// takes its own folder and the current folder out of the search.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace zeb::win32 {

// Restricts the DLL search of this process to the System folder where
// Windows offers it (SetDefaultDllDirectories), else takes the current
// folder out (SetDllDirectoryW with an empty folder). Both are looked up at
// run time, so the program still starts on Windows that has neither.
void RestrictDllSearch();

// Loads a library by its full path; the DLLs it depends on are taken from
// its own folder and the System folder, never from the program's folder.
HMODULE LoadLibraryFromItsFolder(const std::wstring& path);

}  // namespace zeb::win32
