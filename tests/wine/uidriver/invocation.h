// One run of uidriver: the command, its arguments and the options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace uidriver {

inline constexpr double kDefaultTimeoutSeconds = 10.0;

struct Invocation {
  std::wstring command;
  std::vector<std::wstring> arguments;
  double timeoutSeconds = kDefaultTimeoutSeconds;
};

// "--timeout SECONDS" may stand anywhere before a "--", which ends the
// options. Gives nothing, with the reason, for a malformed option.
std::optional<Invocation> ParseInvocation(int argc, wchar_t** argv, std::wstring& why);

// "10 s", "0.5 s": how long a failed wait waited.
std::wstring FormatSeconds(double seconds);

}  // namespace uidriver
