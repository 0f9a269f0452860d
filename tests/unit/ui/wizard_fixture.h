// A whole setup run through the wizard on the simulated computer, driven by
// a scripted user, with the simulated uninstaller in place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "setup_fixture.h"
#include "startup/start_up.h"
#include "ui/frm_wizard1.h"
#include "ui/setup_windows.h"
#include "uninstaller/sim/sim_uninstaller.h"

namespace zeb::testing {

inline constexpr const char* kDefaultFolder = "C:\\Program Files\\Test App 1.0";
inline constexpr const char* kArpKey =
    "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\Test App 1.0";

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A wizard package: "Test App" 1.0 installing app.exe, with <GUI> lines and
// extra sections.
inline std::string WizardPackage(std::initializer_list<std::string_view> gui = {},
                                 const std::string& sections = "") {
  return MinimalDefinition({}, gui) + sections;
}

class WizardRun : public SetupFixture {
 public:
  explicit WizardRun(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : SetupFixture(std::move(profile)) {
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    uninstaller::InstallSimUninstaller(computer);
    // The wizard tests answer the wizard themselves.
    forms.SetAgent(forms.script());
    // A screen of the normal layout unless a test says otherwise.
    forms.SetScreen(800, 600);
  }

  // Runs Setup.exe on the package with the user's answers; the exit code.
  std::optional<std::uint32_t> Start(const std::string& definition,
                                     const std::vector<std::string>& answers = {}) {
    WriteDefinition(definition);
    for (const std::string& answer : answers) forms.Answer(answer);
    return Ends([&] { StartSetup(run); });
  }

  frmWizard1& wizard() { return *WindowsOf(run).wizard; }

  bool Installed(const std::string& folder = kDefaultFolder) const {
    return computer.Exists(folder + "\\app.exe");
  }
  bool Registered() const {
    return computer.RegistryKeyExists(platform::RegistryRoot::LocalMachine, kArpKey);
  }

  // The wizard as the user last saw it.
  toolkit::headless::WindowSnapshot LastWizardScreen() const {
    auto screens = forms.transcript().Windows("frmWizard1");
    return screens.empty() ? toolkit::headless::WindowSnapshot{} : screens.back();
  }
};

// The wizard loaded on its own, with the run's settings as a test sets
// them.
struct LoadedWizard : SetupFixture {
  explicit LoadedWizard(int screenWidth = 800) {
    forms.SetScreen(screenWidth, 600);
    run.destination.InitText1 = "C:\\Program Files\\Test App";
    run.state.settings.program.ProgramName = "Test App";
  }
  frmWizard1& Load() {
    wizard = std::make_unique<frmWizard1>(run);
    wizard->Load();
    return *wizard;
  }
  std::unique_ptr<frmWizard1> wizard;
};

}  // namespace zeb::testing
