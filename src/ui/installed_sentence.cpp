#include "ui/installed_sentence.h"

#include <algorithm>

#include "platform/user_interface.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

constexpr int kRussianBase = 1200;

// Length in bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

// The text without its last character.
std::string_view DropLastCharacter(std::string_view text) {
  if (text.empty()) return text;
  std::size_t last = text.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
  return text.substr(0, last);
}

}  // namespace

std::optional<std::string> FillNamePlace(std::string_view sentence, std::string_view name) {
  std::size_t place = sentence.find("...");
  if (place == std::string_view::npos) return std::nullopt;
  std::string_view before = DropLastCharacter(sentence.substr(0, place));
  std::string_view after = sentence.substr(place + 3);
  if (!after.empty()) after.remove_prefix(CharacterLength(after, 0));
  std::string filled(before);
  filled += ' ';
  filled += name;
  filled += ' ';
  filled += after;
  return filled;
}

std::string InstalledMessage(Run& run) {
  std::string name =
      run.state.settings.program.ProgramName + run.state.settings.program.ProgramVersionSuffix;
  std::string sentence = LoadText(run, 31);
  if (run.state.LanguageBase == kRussianBase) {
    if (std::optional<std::string> filled = FillNamePlace(sentence, name)) return *filled;
    (void)run.machine.ui().ShowMessageBox("Error!!", run.state.ApplicationTitle,
                                    platform::message_box::Ok);
  }
  return name + " " + sentence;
}

}  // namespace zeb
