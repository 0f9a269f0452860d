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
//   SHOWANIMATION:<number>         1 plays the installation animation; not read
//                                  when the animation cannot be shown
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

void ApplyInterfaceType(InterfaceSettings& settings, const std::string& value) {
  std::string type = text::UpperCase(value);
  if (type == "WIZARD") type = "WIZARD1";
  if (type == "WIZARD4") settings.Wizard4Style = true;
  if (type == "WIZARD5") settings.Wizard5Style = true;
  if (type == "WIZARD6") settings.Wizard6Style = true;
  if (type == "WIZARD4" || type == "WIZARD5" || type == "WIZARD6") type = "WIZARD3";
  settings.InterfaceType = type;
}

// A wizard picture beside the setup program.
std::string SetupFolderImage(std::string_view setupFolder, const std::string& value) {
  bool rooted = text::TrimBlanks(value).starts_with('\\');
  return std::string(setupFolder) + (rooted ? "" : "\\") + text::UpperCase(value);
}

void ApplyLanguageKeyword(InterfaceSettings& settings, const std::string& value) {
  std::string keyword = text::UpperCase(value);
  if (keyword == "CHOOSE") {
    settings.LanguageSetting = kChooseLanguageSetting;
  } else if (const Language* language = LanguageWithKeyword(keyword)) {
    settings.LanguageSetting = language->index;
  }
}

void ReadGuiLine(InterfaceSettings& settings, const GuiPass& pass, const std::string& line) {
  if (auto v = SettingValue(line, "GUITYPE:"); v && !pass.fullPass) {
    ApplyInterfaceType(settings, *v);
  }
  if (auto v = SettingValue(line, "WIZARDLEFTIMAGE:")) {
    settings.WizardLeftImage = SetupFolderImage(pass.setupFolder, *v);
  }
  if (auto v = SettingValue(line, "WIZARDSMALLIMAGE:")) {
    settings.WizardSmallImage = SetupFolderImage(pass.setupFolder, *v);
  }
  if (auto v = SettingValue(line, "SHOWABOUTBUTTON:"); v && pass.fullPass) {
    settings.ShowAboutButton = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "PROGRAMSCHECKVISIBLE:")) {
    settings.ProgramsCheckVisible = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "PROGRAMSCHECKVALUE:"))
    settings.ProgramsCheckValue = FlagValue(*v);
  if (auto v = SettingValue(line, "DESKTOPCHECKVISIBLE:"))
    settings.DesktopCheckVisible = FlagValue(*v);
  if (auto v = SettingValue(line, "DESKTOPCHECKVALUE:")) settings.DesktopCheckValue = FlagValue(*v);
  if (auto v = SettingValue(line, "STARTMENUCHECKVISIBLE:")) {
    settings.StartMenuCheckVisible = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "STARTMENUCHECKVALUE:")) {
    settings.StartMenuCheckValue = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "SHOWLINKCHANGEOPTION:")) {
    settings.ShowLinkChangeOption = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "SHOWWELCOME:")) settings.ShowWelcome = FlagValue(*v);
  if (auto v = SettingValue(line, "WELCOMEVERSION:")) settings.WelcomeVersion = FlagValue(*v);
  if (auto v = SettingValue(line, "HIRESOLUTIONSCALE:")) {
    settings.HiResolutionScale = RequireInteger(*v);
  }
  if (auto v = SettingValue(line, "USELANGUAGE:")) ApplyLanguageKeyword(settings, *v);
  if (auto v = SettingValue(line, "SHOWANIMATION:"); v && pass.animationAvailable) {
    settings.ShowAnimation = RequireNumber(*v) == 1;
  }
  if (auto v = SettingValue(line, "SHOWPROGRESSBAR:")) {
    settings.ShowProgressBar = RequireBooleanText(*v);
  }
  if (auto v = SettingValue(line, "DISABLELANGUAGE:")) settings.DisabledLanguages = *v;
  if (auto v = SettingValue(line, "MSGONFOLDERCHANGE:")) settings.FolderChangeMessage = *v;
  if (auto v = SettingValue(line, "MSGONSTARTUP:")) settings.StartupMessage = *v;
  if (auto v = SettingValue(line, "MSGONSUCCESSEND:")) settings.SuccessEndMessage = *v;
}

}  // namespace

InterfaceSettings ParseGuiSettings(const DefinitionFile& definition, InterfaceSettings settings,
                                   const GuiPass& pass) {
  ForEachSectionLine(definition, Section::Gui,
                     [&](const std::string& line) { ReadGuiLine(settings, pass, line); });
  return settings;
}

}  // namespace zeb
