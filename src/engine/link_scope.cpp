// Whether the links go to all users' folders or to the current user's: the
// scope the interfaces offer, and the switch from one to the other.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "base/text_rules.h"
#include "core/run_control.h"
#include "definition/system_folders.h"
#include "engine/links.h"

namespace zeb {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kKeywordPairs = {{
    {"DESKTOPALL", "DESKTOPUSER"},
    {"STARTMENUALL", "STARTMENUUSER"},
    {"PROGRAMSALL", "PROGRAMSUSER"},
    {"STARTUPALL", "STARTUPUSER"},
}};

// Special folders: all users' and the current user's (desktop, Start menu,
// Programs, Startup, Favorites, documents, templates, application data).
constexpr std::array<std::pair<int, int>, 8> kFolderPairs = {{
    {0x19, 0x0},
    {0x16, 0xB},
    {0x17, 0x2},
    {0x18, 0x7},
    {0x1F, 0x6},
    {0x2E, 0x5},
    {0x2D, 0x15},
    {0x23, 0x1A},
}};

std::string WithoutTrailingBackslash(std::string text) {
  if (!text.empty() && text.back() == '\\') text.pop_back();
  return text;
}

// The location from the searched form on becomes the replacement and the
// rest after the match; a rest of one character is dropped.
void Replace(std::string& location, std::string_view searched, std::string_view replacement) {
  const std::string find = WithoutTrailingBackslash(text::UpperCase(searched));
  if (find.empty()) return;
  const std::string trimmed = text::TrimBlanks(location);
  const std::size_t at = text::UpperCase(trimmed).find(find);
  if (at == std::string::npos) return;
  std::string rest = trimmed.substr(at + find.size());
  if (rest.size() == 1) rest.clear();
  location = WithoutTrailingBackslash(std::string(replacement)) + rest;
}

constexpr std::array<std::string_view, 4> kAllUsersKeywords = {"DESKTOPALL", "PROGRAMSALL",
                                                               "STARTMENUALL", "STARTUPALL"};
constexpr std::array<std::string_view, 4> kUserKeywords = {"DESKTOPUSER", "PROGRAMSUSER",
                                                           "STARTMENUUSER", "STARTUPUSER"};

template <std::size_t N>
bool ContainsAny(const std::string& upperLocation, const std::array<std::string_view, N>& words) {
  for (std::string_view word : words) {
    if (upperLocation.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void SwitchLinkScope(Run& run, LinkScopeSwitch mode) {
  const bool toUser = mode == LinkScopeSwitch::ToCurrentUser;
  std::array<std::pair<std::string, std::string>, kFolderPairs.size()> folders;
  for (std::size_t n = 0; n < kFolderPairs.size(); ++n) {
    folders[n] = {GetSpecialFolder(run, kFolderPairs[n].first, FolderOwner::ClassicWindow),
                  GetSpecialFolder(run, kFolderPairs[n].second, FolderOwner::ClassicWindow)};
  }
  for (LinkEntry& link : run.state.settings.links.Links) {
    for (const auto& [all, user] : kKeywordPairs) {
      Replace(link.Location, toUser ? all : user, toUser ? user : all);
    }
    for (const auto& [all, user] : folders) {
      if (all.empty() || user.empty()) continue;
      Replace(link.Location, toUser ? all : user, toUser ? user : all);
    }
  }
}

void EvaluateLinkScope(Run& run) {
  RunState& state = run.state;
  state.LinkScope.clear();
  bool all = false;
  bool user = false;
  for (const LinkEntry& link : state.settings.links.Links) {
    const std::string upper = text::UpperCase(link.Location);
    all = all || ContainsAny(upper, kAllUsersKeywords);
    user = user || ContainsAny(upper, kUserKeywords);
  }
  const bool offered = state.settings.gui.ShowLinkChangeOption;
  if (all && user && offered) {
    ShowNotice(run,
               "ERROR: You currently have specified both ALL and USER link locations. This is not "
               "recommended - you should pick one or the other. Normally Setup will allow a "
               "mixture (though not recommended) but because you have specified the "
               "SHOWLINKCHANGEOPTION:1 setting, you cannot continue. Setup will now end.");
    EndSetupRun(run);
  }
  if (all) state.LinkScope = "ALL";
  if (user) state.LinkScope = "USER";
  if (state.LinkScope.empty() && offered) {
    ShowNotice(run,
               "ERROR: You specified to use the SHOWLINKCHANGEOPTION:1, but in order for this to "
               "work, you must have at least 1 link location that uses one of the built-in "
               "keywords (DesktopALL, DesktopUser, ProgramsALL, etc.) Setup will now end.");
    EndSetupRun(run);
  }
}

}  // namespace zeb
