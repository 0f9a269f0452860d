// Short (8.3) names, generated the way Windows does for a long name.
//
// A name that already is a valid 8.3 name (letters in either case) gets no
// short name of its own. Any other name gets the first six usable characters
// of its base name in upper case, "~" and a number, and the first three of
// its extension: "Program Files" becomes PROGRA~1, the next such name in the
// same folder PROGRA~2. From ~10 on the base loses one more character
// (PROGR~10), as Windows' numeric tails do.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zeb::sim {

// The name is a valid 8.3 name: a base of 1 to 8 and an extension of 0 to 3
// characters that DOS allows, at most one dot, no blank.
bool IsShortName(std::string_view name);

// The short name for `longName`; `taken` tells whether a candidate (upper
// case) is already used by another entry of the folder.
std::string MakeShortName(std::string_view longName,
                          const std::function<bool(std::string_view)>& taken);

}  // namespace zeb::sim
