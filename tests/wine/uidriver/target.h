// Finding the window and the control a command acts on, waiting until they
// are there. On failure these print the failure line and give nothing.
#pragma once

#include <optional>
#include <string>

#include "controls.h"
#include "deadline.h"
#include "invocation.h"
#include "top_windows.h"

namespace uidriver {

std::optional<TopWindow> LocateWindow(const Invocation& invocation, const std::wstring& caption,
                                      const Deadline& deadline);

enum class ControlUse { Read, Act };  // Act also waits until it is visible and enabled

struct Target {
  TopWindow window;
  Control control;
};

std::optional<Target> LocateControl(const Invocation& invocation, const std::wstring& caption,
                                    const std::wstring& control, ControlUse use,
                                    const Deadline& deadline);

}  // namespace uidriver
