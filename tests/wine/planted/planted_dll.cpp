// A DLL that must never be loaded: put beside a shipped program under the
// name of a system DLL it uses, it writes "planted-dll-loaded.txt" beside the
// program that loaded it. It exports the functions the programs take from
// version.dll and comctl32.dll, so that a program importing them at load
// time would start with it.
#include <windows.h>

namespace {

void LeaveMark() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  wchar_t* slash = wcsrchr(path, L'\\');
  if (slash == nullptr) return;
  lstrcpyW(slash + 1, L"planted-dll-loaded.txt");
  HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) LeaveMark();
  return TRUE;
}

__declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeW(LPCWSTR, LPDWORD) {
  SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
  return 0;
}

__declspec(dllexport) BOOL WINAPI GetFileVersionInfoW(LPCWSTR, DWORD, DWORD, LPVOID) {
  return FALSE;
}

__declspec(dllexport) BOOL WINAPI InitCommonControlsEx(const void*) { return TRUE; }

}  // extern "C"
