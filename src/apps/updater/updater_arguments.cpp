#include "apps/updater/updater_arguments.h"

#include <cctype>

namespace zeb::updater {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

UpdaterArguments ReadUpdaterArguments(std::string_view arguments) {
  UpdaterArguments read;
  // Which value a word without a switch continues: a name may hold blanks.
  std::string* continued = nullptr;
  for (std::string_view word : Words(arguments)) {
    if (StartsWithIgnoringCase(word, "/URL:")) {
      read.listAddress = std::string(word.substr(5));
      continued = nullptr;
    } else if (StartsWithIgnoringCase(word, "/RMODE") && word.size() == 6) {
      read.chain = true;
      continued = nullptr;
    } else if (StartsWithIgnoringCase(word, "/DL:")) {
      read.components.push_back({std::string(word.substr(4)), ""});
      continued = &read.components.back().name;
    } else if (StartsWithIgnoringCase(word, "/SHA256:")) {
      if (!read.components.empty()) read.components.back().sha256 = std::string(word.substr(8));
      continued = nullptr;
    } else if (continued != nullptr) {
      *continued += ' ';
      *continued += word;
    }
  }
  return read;
}

}  // namespace zeb::updater
