#include "definition/keyword_replacement.h"

#include "base/text_rules.h"

namespace zeb {

std::size_t ReplaceKeyword(std::string& text, std::string_view keyword,
                           const KeywordReplacement& replacement) {
  std::size_t count = 0;
  std::size_t searchFrom = 0;  // text before it is never searched again
  for (;;) {
    std::size_t found = text::FindIgnoringCase(std::string_view(text).substr(searchFrom), keyword);
    if (found == std::string::npos) return count;
    std::size_t position = searchFrom + found;
    std::string inserted = replacement(std::string_view(text).substr(position + keyword.size()));
    text.replace(position, keyword.size(), inserted);
    ++count;
    if (text::ContainsIgnoringCase(inserted, keyword)) searchFrom = position + inserted.size();
  }
}

std::size_t ReplaceKeyword(std::string& text, std::string_view keyword,
                           const std::string& replacement) {
  return ReplaceKeyword(text, keyword, [&](std::string_view) { return replacement; });
}

}  // namespace zeb
