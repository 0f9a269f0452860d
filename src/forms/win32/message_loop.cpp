#include "forms/win32/message_loop.h"

#include "forms/events.h"
#include "forms/form.h"
#include "forms/win32/form_window.h"
#include "forms/win32/win32_backend.h"

namespace zeb::toolkit::win32 {

namespace {

// True when the form swallowed the key.
bool PreviewKey(FormWindow& window, const MSG& message) {
  Form& form = window.form();
  if (!form.keyPreview() && message.hwnd != window.hwnd()) return false;
  int keyCode = static_cast<int>(message.wParam);
  form.KeyDown(keyCode, ShiftMaskOf(message));
  return keyCode == 0;
}

}  // namespace

int ShiftMaskOf(const MSG& message) {
  int mask = shift::None;
  if (GetKeyState(VK_SHIFT) < 0) mask |= shift::Shift;
  if (GetKeyState(VK_CONTROL) < 0) mask |= shift::Ctrl;
  // A key pressed with Alt held comes as a system key with the context bit.
  bool altContext = message.message == WM_SYSKEYDOWN && (message.lParam & (1 << 29)) != 0;
  if (altContext || GetKeyState(VK_MENU) < 0) mask |= shift::Alt;
  return mask;
}

void DispatchOne(Win32Backend& backend, MSG& message) {
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    FormWindow* window = backend.FindFormWindow(root);
    if (window != nullptr && PreviewKey(*window, message)) return;
  }
  // The key handler may have unloaded the form: look it up again.
  if (backend.FindFormWindow(root) != nullptr && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace zeb::toolkit::win32
