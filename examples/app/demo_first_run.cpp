// DemoFirstRun.exe: the step the example package runs once its files are
// copied. It writes welcome.txt beside itself, naming the folder it was
// installed to, and ends.
#include <windows.h>

#include <cwchar>

namespace {

// The text as UTF-8 bytes.
int AppendUtf8(const wchar_t* text, char* buffer, int room) {
  return WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, room, nullptr, nullptr) - 1;
}

}  // namespace

int wmain() {
  wchar_t folder[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  wchar_t* slash = wcsrchr(folder, L'\\');
  if (slash == nullptr) return 1;
  *slash = L'\0';

  wchar_t target[MAX_PATH + 16];
  lstrcpyW(target, folder);
  lstrcatW(target, L"\\welcome.txt");
  HANDLE file =
      CreateFileW(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  char text[3 * MAX_PATH + 128];
  int size = AppendUtf8(L"Welcome to ZEB Demo Notes, installed in ", text, sizeof text);
  size += AppendUtf8(folder, text + size, static_cast<int>(sizeof text) - size);
  size += AppendUtf8(L".\r\n", text + size, static_cast<int>(sizeof text) - size);
  DWORD written = 0;
  BOOL ok = WriteFile(file, text, static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
  return ok && written == static_cast<DWORD>(size) ? 0 : 1;
}
