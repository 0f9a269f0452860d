#include "uninstaller/uninstaller_arguments.h"

#include <string_view>

#include "base/text_rules.h"

namespace zeb::uninstaller {
namespace {

constexpr std::string_view kRegisterSwitch = "/PROCREG:";

std::string WithoutQuotes(std::string text) {
  text = text::TrimBlanks(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text::TrimBlanks(std::string_view(text).substr(1, text.size() - 2));
  }
  return text;
}

// Takes one trailing switch off `rest`; false when the text does not end
// with one (a switch is a blank-separated word).
bool TakeTrailingSwitch(std::string& rest, UninstallerArguments& read) {
  const struct {
    std::string_view name;
    bool UninstallerArguments::*flag;
  } switches[] = {{"/AUTO", &UninstallerArguments::automatic},
                  {"/NS", &UninstallerArguments::noNotices},
                  {"/NR", &UninstallerArguments::keepRegistry}};
  for (const auto& option : switches) {
    if (rest.size() < option.name.size()) continue;
    const std::size_t start = rest.size() - option.name.size();
    if (!text::EqualsIgnoringCase(std::string_view(rest).substr(start), option.name)) continue;
    if (start > 0 && rest[start - 1] != ' ' && rest[start - 1] != '"') continue;
    read.*option.flag = true;
    rest = text::TrimBlanks(std::string_view(rest).substr(0, start));
    return true;
  }
  return false;
}

}  // namespace

UninstallerArguments ReadUninstallerArguments(const std::string& arguments) {
  UninstallerArguments read;
  std::string rest = text::TrimBlanks(arguments);
  if (text::FindIgnoringCase(rest, kRegisterSwitch) == 0) {
    std::string folder = WithoutQuotes(rest.substr(kRegisterSwitch.size()));
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    read.programFolder = folder;
    read.task = folder.empty() ? UninstallerTask::Nothing : UninstallerTask::RegisterAfterRestart;
    return read;
  }
  while (TakeTrailingSwitch(rest, read)) {
  }
  read.definitionFile = WithoutQuotes(rest);
  read.task = read.definitionFile.empty() ? UninstallerTask::Nothing : UninstallerTask::Uninstall;
  return read;
}

}  // namespace zeb::uninstaller
