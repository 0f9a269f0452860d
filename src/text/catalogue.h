// The message catalogue: string +n is the string with id LanguageBase + n
// of the program's string table, in the language chosen for the run.
#pragma once

#include <optional>
#include <string>

#include "core/run.h"

namespace zeb {

// The run-time error of reading a message the language's block lacks.
inline constexpr int kResourceNotFoundError = 326;

// String +n. Throws RunTimeError kResourceNotFoundError when the block has
// no such message (Japanese, Korean and Simplified Chinese lack +86).
std::string LoadText(Run& run, int n);

// String +n, or nothing when the block lacks it, for the one reader that
// keeps its earlier text then.
std::optional<std::string> TryLoadText(Run& run, int n);

}  // namespace zeb
