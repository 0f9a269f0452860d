#include "messages.h"

namespace uidriver {

std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                           &result)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(result);
}

std::wstring AskText(HWND window) {
  LRESULT length = Ask(window, WM_GETTEXTLENGTH).value_or(0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  LRESULT copied =
      Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())).value_or(0);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::wstring AskItemText(HWND window, UINT lengthMessage, UINT textMessage, WPARAM index) {
  LRESULT length = Ask(window, lengthMessage, index).value_or(-1);
  if (length < 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  LRESULT copied =
      Ask(window, textMessage, index, reinterpret_cast<LPARAM>(text.data())).value_or(-1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace uidriver
