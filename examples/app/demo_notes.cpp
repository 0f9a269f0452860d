// DemoNotes.exe: the small application the example package installs. It
// shows the notes folder it was installed with, read from its own registry
// value, and ends.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t folder[MAX_PATH] = L"(not recorded)";
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\ZEB Demo Notes", 0, KEY_QUERY_VALUE, &key) ==
      ERROR_SUCCESS) {
    DWORD type = 0;
    DWORD size = sizeof folder - sizeof(wchar_t);
    if (RegQueryValueExW(key, L"NotesFolder", nullptr, &type, reinterpret_cast<BYTE*>(folder),
                         &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
      lstrcpyW(folder, L"(not recorded)");
    } else {
      folder[size / sizeof(wchar_t)] = L'\0';
    }
    RegCloseKey(key);
  }
  wchar_t text[MAX_PATH + 64];
  lstrcpyW(text, L"ZEB Demo Notes is installed.\n\nNotes folder: ");
  lstrcatW(text, folder);
  MessageBoxW(nullptr, text, L"ZEB Demo Notes", MB_OK | MB_ICONINFORMATION);
  return 0;
}
