// Replacing a keyword of the definition file in a text: found in any case,
// replaced at every place, again and again until none is left.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zeb {

// What replaces one occurrence, given the text that follows it.
using KeywordReplacement = std::function<std::string(std::string_view after)>;

// Replaces the first occurrence of `keyword` (upper case; searched in the
// upper-cased text) and searches again until none is left, so a keyword
// that a replacement forms with the text around it is replaced as well.
// An inserted text that itself holds the keyword (a folder named like it)
// is not searched again: the search goes on after it, where replacing it
// for ever would never end. Returns the number of replacements.
std::size_t ReplaceKeyword(std::string& text, std::string_view keyword,
                           const KeywordReplacement& replacement);
std::size_t ReplaceKeyword(std::string& text, std::string_view keyword,
                           const std::string& replacement);

}  // namespace zeb
