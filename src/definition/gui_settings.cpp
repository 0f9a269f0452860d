// <GUI>: how the setup looks. Grammar (common line rules; read on both
// passes unless noted):
//
//   GUITYPE:<keyword>              early pass only; not trimmed. WIZARD is WIZARD1;
//                                  WIZARD4, WIZARD5, WIZARD6 are WIZARD3 in the
//                                  fourth, fifth or sixth style; other values kept
//   WIZARDLEFTIMAGE:<path>         relative to the setup folder, upper-cased
//   WIZARDSMALLIMAGE:<path>        the same
//   SHOWABOUTBUTTON:<flag>         full pass only
//   PROGRAMSCHECKVISIBLE:<flag>    PROGRAMSCHECKVALUE:<flag>
//   DESKTOPCHECKVISIBLE:<flag>     DESKTOPCHECKVALUE:<flag>
//   STARTMENUCHECKVISIBLE:<flag>   STARTMENUCHECKVALUE:<flag>
//   SHOWLINKCHANGEOPTION:<flag>
//   SHOWWELCOME:<flag>             the splash window at start-up
//   WELCOMEVERSION:<flag>          the splash shows the version after the name
//   HIRESOLUTIONSCALE:<integer>
//   USELANGUAGE:<keyword>          CHOOSE or a language keyword; not trimmed
//   DISABLELANGUAGE:<text>
//   SHOWANIMATION:<number>         1 plays the installation animation; ignored
//                                  once the animation is unavailable
//   SHOWPROGRESSBAR:<boolean text>
//   MSGONSTARTUP:<text>            single-line messages (see message_blocks.cpp)
//   MSGONFOLDERCHANGE:<text>
//   MSGONSUCCESSEND:<text>
#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"
#include "text/language.h"

namespace zeb {
namespace {

void ApplyInterfaceType(RunState& state, const std::string& value) {
  std::string type = text::UpperCase(value);
  if (type == "WIZARD") type = "WIZARD1";
  if (type == "WIZARD4") state.Wizard4Style = true;
  if (type == "WIZARD5") state.Wizard5Style = true;
  if (type == "WIZARD6") state.Wizard6Style = true;
  if (type == "WIZARD4" || type == "WIZARD5" || type == "WIZARD6") type = "WIZARD3";
  state.InterfaceType = type;
}

// A wizard picture beside the setup program.
std::string SetupFolderImage(const Run& run, const std::string& value) {
  const std::string& folder = run.destination.InitCurrentDir;
  bool rooted = text::TrimBlanks(value).starts_with('\\');
  return folder + (rooted ? "" : "\\") + text::UpperCase(value);
}

void ApplyLanguageKeyword(RunState& state, const std::string& value) {
  std::string keyword = text::UpperCase(value);
  if (keyword == "CHOOSE") {
    state.LanguageSetting = kChooseLanguageSetting;
  } else if (const Language* language = LanguageWithKeyword(keyword)) {
    state.LanguageSetting = language->index;
  }
}

void ReadGuiLine(Run& run, bool fullPass, const std::string& line) {
  RunState& state = run.state;
  if (auto v = SettingValue(line, "GUITYPE:"); v && !fullPass) ApplyInterfaceType(state, *v);
  if (auto v = SettingValue(line, "WIZARDLEFTIMAGE:")) state.WizardLeftImage = SetupFolderImage(run, *v);
  if (auto v = SettingValue(line, "WIZARDSMALLIMAGE:")) {
    state.WizardSmallImage = SetupFolderImage(run, *v);
  }
  if (auto v = SettingValue(line, "SHOWABOUTBUTTON:"); v && fullPass) {
    state.ShowAboutButton = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "PROGRAMSCHECKVISIBLE:")) state.ProgramsCheckVisible = FlagValue(*v);
  if (auto v = SettingValue(line, "PROGRAMSCHECKVALUE:")) state.ProgramsCheckValue = FlagValue(*v);
  if (auto v = SettingValue(line, "DESKTOPCHECKVISIBLE:")) state.DesktopCheckVisible = FlagValue(*v);
  if (auto v = SettingValue(line, "DESKTOPCHECKVALUE:")) state.DesktopCheckValue = FlagValue(*v);
  if (auto v = SettingValue(line, "STARTMENUCHECKVISIBLE:")) state.StartMenuCheckVisible = FlagValue(*v);
  if (auto v = SettingValue(line, "STARTMENUCHECKVALUE:")) state.StartMenuCheckValue = FlagValue(*v);
  if (auto v = SettingValue(line, "SHOWLINKCHANGEOPTION:")) state.ShowLinkChangeOption = FlagValue(*v);
  if (auto v = SettingValue(line, "SHOWWELCOME:")) state.ShowWelcome = FlagValue(*v);
  if (auto v = SettingValue(line, "WELCOMEVERSION:")) state.WelcomeVersion = FlagValue(*v);
  if (auto v = SettingValue(line, "HIRESOLUTIONSCALE:")) state.HiResolutionScale = RequireInteger(*v);
  if (auto v = SettingValue(line, "USELANGUAGE:")) ApplyLanguageKeyword(state, *v);
  if (auto v = SettingValue(line, "SHOWANIMATION:"); v && !state.AnimationUnavailable) {
    state.AnimationOff = RequireNumber(*v) != 1;
  }
  if (auto v = SettingValue(line, "SHOWPROGRESSBAR:")) state.ShowProgressBar = RequireBooleanText(*v);
  if (auto v = SettingValue(line, "DISABLELANGUAGE:")) state.DisabledLanguages = *v;
  if (auto v = SettingValue(line, "MSGONFOLDERCHANGE:")) state.FolderChangeMessage = *v;
  if (auto v = SettingValue(line, "MSGONSTARTUP:")) state.StartupMessage = *v;
  if (auto v = SettingValue(line, "MSGONSUCCESSEND:")) state.SuccessEndMessage = *v;
}

}  // namespace

void ParseGuiSettings(Run& run, bool fullPass) {
  ForEachSectionLine(run, Section::Gui,
                     [&](const std::string& line) { ReadGuiLine(run, fullPass, line); });
}

}  // namespace zeb
