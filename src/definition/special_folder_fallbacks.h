// The special folders of "<&H..>" tokens: which folder a token names for a
// user who installs for himself, and where a folder is looked for when the
// shell cannot name it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

// The per-user identifier for an all-users token as written ("&H17" gives
// 0x2, the user's own Programs menu); nothing for any other token text,
// including the same number written another way ("&H017").
std::optional<int> PerUserIdentifier(std::string_view upperCaseToken);

// Where the folder with the identifier lies when the shell knows no such
// folder; "" when there is no fallback for it.
std::string SpecialFolderFallback(Run& run, int identifier);

}  // namespace zeb
