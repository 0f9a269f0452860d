// File-name patterns as FindFirstFile reads them.
//
// "*" matches any run of characters and "?" one character, without regard to
// case, with the DOS rules Windows keeps: "*.*" also matches names without a
// dot, "*." matches only names without a dot, and "?" before a dot or at the
// end also matches nothing ("file?.txt" matches "file.txt").
#pragma once

#include <string_view>

namespace zeb::sim {

bool MatchesPattern(std::string_view name, std::string_view pattern);

// The text holds "*" or "?".
bool HasWildcards(std::string_view text);

}  // namespace zeb::sim
