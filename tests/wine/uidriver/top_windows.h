// The visible top-level windows of the desktop, found by caption.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "text_match.h"

namespace uidriver {

struct TopWindow {
  HWND handle = nullptr;
  std::wstring caption;
  std::wstring className;
  DWORD processId = 0;
  RECT rect{};  // screen coordinates
};

// In Z-order, topmost first.
std::vector<TopWindow> VisibleTopWindows();

std::optional<TopWindow> FindTopWindow(const TextPattern& caption);

// The same window read again, if it is still there (and still visible).
std::optional<TopWindow> RereadTopWindow(HWND handle);

// "x,y,w,h".
std::wstring FormatRect(const RECT& rect);

// "handle<TAB>class<TAB>caption<TAB>x,y,w,h" and
// "caption<TAB>class<TAB>pid<TAB>x,y,w,h".
std::wstring FormatFoundWindow(const TopWindow& window);
std::wstring FormatListedWindow(const TopWindow& window);

// For failure lines: `windows: "A" (Class), "B" (Class)`.
std::wstring DescribeVisibleWindows();

}  // namespace uidriver
