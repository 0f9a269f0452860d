// A running program as an upgrade finds it: one window, "Block Keeper".
// When the window is asked to close it writes "closed" to the file named on
// its command line and ends, as a program that saves its work would.
#include <windows.h>

#include <string>

namespace {

std::wstring markerFile;

void WriteMarker() {
  if (markerFile.empty()) return;
  HANDLE file = ::CreateFileW(markerFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(file, "closed", 6, &written, nullptr);
  ::CloseHandle(file);
}

LRESULT CALLBACK KeeperWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_CLOSE:
      WriteMarker();
      ::DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  markerFile = commandLine;
  if (markerFile.size() >= 2 && markerFile.front() == L'"' && markerFile.back() == L'"') {
    markerFile = markerFile.substr(1, markerFile.size() - 2);
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = KeeperWindow;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"ZebBlockKeeper";
  if (::RegisterClassW(&windowClass) == 0) return 1;
  HWND window =
      ::CreateWindowW(L"ZebBlockKeeper", L"Block Keeper", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ::ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
