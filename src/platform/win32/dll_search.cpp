#include "platform/win32/dll_search.h"

#include "platform/win32/runtime_library.h"

namespace zeb::win32 {
namespace {

// The search flags of newer Windows, named here for the older headers.
constexpr DWORD kSearchSystemFolder = 0x00000800;    // LOAD_LIBRARY_SEARCH_SYSTEM32
constexpr DWORD kSearchLibraryFolder = 0x00000100;   // LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR
constexpr DWORD kSearchDefaultFolders = 0x00001000;  // LOAD_LIBRARY_SEARCH_DEFAULT_DIRS

// Whether RestrictDllSearch could use the search flags: a library loaded by
// path must then name its own folder with them.
bool searchFlagsAvailable = false;

}  // namespace

void RestrictDllSearch() {
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  using SetDllDirectoryFunction = BOOL(WINAPI*)(LPCWSTR);
  auto setDefault = FindImportedFunction<SetDefaultDllDirectoriesFunction>(
      L"kernel32.dll", "SetDefaultDllDirectories");
  if (setDefault != nullptr && setDefault(kSearchSystemFolder)) {
    searchFlagsAvailable = true;
    return;
  }
  auto setDirectory =
      FindImportedFunction<SetDllDirectoryFunction>(L"kernel32.dll", "SetDllDirectoryW");
  if (setDirectory != nullptr) setDirectory(L"");
}

HMODULE LoadLibraryFromItsFolder(const std::wstring& path) {
  if (searchFlagsAvailable) {
    return ::LoadLibraryExW(path.c_str(), nullptr, kSearchLibraryFolder | kSearchDefaultFolders);
  }
  return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace zeb::win32
