// Ends with the exit code given as its first argument; with a second one,
// first writes its current folder (UTF-16) into that file.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc > 2) {
    wchar_t folder[MAX_PATH] = {};
    DWORD length = ::GetCurrentDirectoryW(MAX_PATH, folder);
    HANDLE file = ::CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      ::WriteFile(file, folder, length * sizeof(wchar_t), &written, nullptr);
      ::CloseHandle(file);
    }
  }
  return argc > 1 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 0;
}
