// Shortcut files on the simulated computer: a readable text in place of the
// shell link object's binary format, so that the computer's printed state
// shows what a shortcut holds.
//
//   [Shell Link]
//   Target=C:\Program Files\App\app.exe
//   Arguments=/x
//   ...
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/shell.h"

namespace zeb::sim {

std::string ShellLinkText(const platform::ShellLink& link);
// InvalidParameter when the text is not a shortcut of this form.
platform::Result<platform::ShellLink> ParseShellLinkText(std::string_view text);

}  // namespace zeb::sim
