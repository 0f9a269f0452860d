#include "target.h"

#include "output.h"

namespace uidriver {

std::optional<TopWindow> LocateWindow(const Invocation& invocation, const std::wstring& caption,
                                      const Deadline& deadline) {
  TextPattern pattern = ParseTextPattern(caption);
  std::optional<TopWindow> window = PollUntil(deadline, [&] { return FindTopWindow(pattern); });
  if (!window) {
    PrintError(L"no visible window " + Quoted(caption) + L" after " +
               FormatSeconds(invocation.timeoutSeconds) + L"; " + DescribeVisibleWindows());
  }
  return window;
}

std::optional<Target> LocateControl(const Invocation& invocation, const std::wstring& caption,
                                    const std::wstring& control, ControlUse use,
                                    const Deadline& deadline) {
  TextPattern windowPattern = ParseTextPattern(caption);
  ControlSpec spec = ParseControlSpec(control);
  std::optional<TopWindow> window;
  std::vector<Control> controls;
  const Control* found = nullptr;
  bool usable = PollUntil(deadline, [&] {
    window = FindTopWindow(windowPattern);
    if (!window) return false;
    controls = ReadControls(window->handle);
    found = FindControl(controls, spec);
    return found != nullptr && (use == ControlUse::Read || (found->visible && found->enabled));
  });
  if (usable) return Target{*window, *found};
  std::wstring after = L" after " + FormatSeconds(invocation.timeoutSeconds);
  if (!window) {
    PrintError(L"no visible window " + Quoted(caption) + after + L"; " + DescribeVisibleWindows());
  } else if (found == nullptr) {
    PrintError(L"no control " + Quoted(control) + L" in window " + Quoted(window->caption) + after +
               L"; " + DescribeControls(controls));
  } else {
    PrintError(L"control " + Quoted(control) + L" in window " + Quoted(window->caption) + L" is " +
               (found->visible ? L"disabled" : L"hidden") + after);
  }
  return std::nullopt;
}

}  // namespace uidriver
