#include "top_windows.h"

#include <cwchar>

#include "output.h"

namespace uidriver {

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// A top-level window's caption is kept by the system: reading it sends no
// message, so a hung program cannot block us.
std::wstring CaptionOf(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
  caption.resize(static_cast<std::size_t>(GetWindowTextW(window, caption.data(), length + 1)));
  return caption;
}

TopWindow Read(HWND window) {
  TopWindow top;
  top.handle = window;
  top.caption = CaptionOf(window);
  top.className = ClassOf(window);
  GetWindowThreadProcessId(window, &top.processId);
  GetWindowRect(window, &top.rect);
  return top;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  try {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

}  // namespace

std::vector<TopWindow> VisibleTopWindows() {
  std::vector<HWND> handles;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&handles));
  std::vector<TopWindow> windows;
  windows.reserve(handles.size());
  for (HWND handle : handles) windows.push_back(Read(handle));
  return windows;
}

std::optional<TopWindow> FindTopWindow(const TextPattern& caption) {
  for (TopWindow& window : VisibleTopWindows()) {
    if (Matches(caption, window.caption)) return std::move(window);
  }
  return std::nullopt;
}

std::optional<TopWindow> RereadTopWindow(HWND handle) {
  if (!IsWindow(handle) || !IsWindowVisible(handle)) return std::nullopt;
  return Read(handle);
}

std::wstring FormatRect(const RECT& rect) {
  return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," +
         std::to_wstring(rect.right - rect.left) + L"," + std::to_wstring(rect.bottom - rect.top);
}

std::wstring FormatFoundWindow(const TopWindow& window) {
  wchar_t handle[32];
  std::swprintf(handle, 32, L"0x%08llX",
                static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window.handle)));
  return std::wstring(handle) + L"\t" + FieldText(window.className) + L"\t" +
         FieldText(window.caption) + L"\t" + FormatRect(window.rect);
}

std::wstring FormatListedWindow(const TopWindow& window) {
  return FieldText(window.caption) + L"\t" + FieldText(window.className) + L"\t" +
         std::to_wstring(window.processId) + L"\t" + FormatRect(window.rect);
}

std::wstring DescribeVisibleWindows() {
  std::wstring text = L"windows:";
  bool first = true;
  for (const TopWindow& window : VisibleTopWindows()) {
    text += first ? L" " : L", ";
    text += Quoted(window.caption) + L" (" + window.className + L")";
    first = false;
  }
  return first ? L"no visible windows" : text;
}

}  // namespace uidriver
