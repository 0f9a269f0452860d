// The real window of each kind of control: standard classes (BUTTON,
// STATIC, EDIT, LISTBOX, COMBOBOX, the common controls' progress bar; an
// animated picture is an owner-drawn STATIC moved on by a timer), each
// with the control's text as its window text and 1000 + the control's id as
// its control id, so that UI automation finds them. Shapes, images and
// timers have no window: the form draws the first two and runs the last.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/property.h"
#include "forms/win32/gdi_cache.h"

namespace zeb::toolkit::win32 {

inline constexpr int kFirstControlId = 1000;

inline int ControlIdOf(const Control& control) { return kFirstControlId + control.id(); }

bool HasWindow(ControlKind kind);

// A new child window for the control, hidden or shown as the control is.
HWND CreateControlWindow(HWND parent, const Control& control, GdiCache& gdi, const PixelScale& scale);

// Properties that are part of the window's style: a change makes a new window.
bool ChangesWindowStyle(const Control& control, PropertyId id);

// Brings the window in line with one changed property of its control.
void UpdateControlWindow(HWND window, const Control& control, PropertyId id, GdiCache& gdi,
                         const PixelScale& scale);

void SetWindowTextUtf8(HWND window, std::string_view text);
std::string WindowTextUtf8(HWND window);

}  // namespace zeb::toolkit::win32
