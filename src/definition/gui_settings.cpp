// <GUI>: how the setup looks. Grammar (common line rules):
//
//   GUITYPE:<keyword>         early pass only; WIZARD is WIZARD1
//   SHOWWELCOME:<flag>        the splash window at start-up
//   WELCOMEVERSION:<flag>     the splash shows the version after the name
//   MSGONSTARTUP:<text>       single-line start-up message (see message blocks)
#include "definition/line_rules.h"
#include "definition/parse_settings.h"
#include "text/text_rules.h"

namespace zeb {

void ResetInterfaceSettings(Run& run, bool fullPass) {
  if (!fullPass) run.state.InterfaceType = "WIZARD1";
}

void ParseGuiSettings(Run& run, bool fullPass) {
  RunState& state = run.state;
  ForEachSectionLine(run, Section::Gui, [&](const std::string& line) {
    if (!fullPass) {
      if (auto v = SettingValue(line, "GUITYPE:")) {
        std::string type = text::UpperCase(*v);
        state.InterfaceType = type == "WIZARD" ? "WIZARD1" : type;
      }
    }
    if (auto v = SettingValue(line, "SHOWWELCOME:")) state.ShowWelcome = FlagValue(*v);
    if (auto v = SettingValue(line, "WELCOMEVERSION:")) state.WelcomeVersion = FlagValue(*v);
    if (auto v = SettingValue(line, "MSGONSTARTUP:")) state.StartupMessage = *v;
  });
}

}  // namespace zeb
