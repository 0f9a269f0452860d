// The installation session as its front end sees it: for each path through
// the install action, the ordered list of what the session asked of the
// front end and of the run's windows.
#include "session/installation_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../log/log_fixture.h"
#include "core/run_windows.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

using testing::MinimalDefinition;
using testing::StartedRun;

using Plan = std::vector<std::string>;

constexpr const char* kDefaultFolder = "C:\\Program Files\\Test App 1.0";

// The run's windows, writing what they are asked into the plan.
class RecordingWindows : public RunWindows {
 public:
  explicit RecordingWindows(Plan& plan) : plan_(plan) {}
  void ShowNoticeDialog(const std::string& text) override { plan_.push_back("notice: " + text); }
  bool SplashFadeRunning() const override { return false; }
  void SetSplashFade(bool) override {}
  std::string WelcomeCaption() const override { return {}; }
  void CloseInstallingWindow() override { plan_.push_back("installing window closed by the run"); }

 private:
  Plan& plan_;
};

// A front end that answers as its script says and writes every request
// into the plan.
class ScriptedFrontEnd : public FrontEnd {
 public:
  ScriptedFrontEnd(Plan& plan, std::string folder, bool createFolder)
      : plan_(plan), folder_(std::move(folder)), createFolder_(createFolder) {}
  std::string ChosenFolder() override {
    plan_.push_back("folder");
    return folder_;
  }
  void ShowDisclaimer(const std::string& informationFile) override {
    plan_.push_back(informationFile.empty() ? "disclaimer" : "disclaimer: " + informationFile);
  }
  bool AskToCreateFolder() override {
    plan_.push_back("create folder?");
    return createFolder_;
  }
  void ShowInstallingWindow() override { plan_.push_back("installing window"); }
  void CloseInstallingWindow() override { plan_.push_back("installing window closed"); }
  void ReturnToFolderChoice() override { plan_.push_back("choose again"); }
  void ShowSuccess() override { plan_.push_back("success"); }

 private:
  Plan& plan_;
  std::string folder_;
  bool createFolder_;
};

struct Path {
  const char* name;
  std::string definition;
  int silentLevel = 0;
  std::string folder = kDefaultFolder;
  bool createFolder = true;
  // Prepares the computer for the path.
  void (*arrange)(StartedRun&) = nullptr;
  // The plan; "+n" stands for catalogue string n.
  Plan plan;
  std::string returnError = "<none>";
};

// A session started on a prepared run; the plan it followed.
class Session : public StartedRun {
 public:
  explicit Session(const Path& path)
      : StartedRun(sim::MakeProfile(sim::WindowsVersion::WindowsXP), path.definition) {
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    computer.SetResource(platform::resource_type::RawData, 5u, "MZ uninstaller");
    if (path.arrange) path.arrange(*this);
    run.state.SilentLevel = static_cast<std::int16_t>(path.silentLevel);
    run.windows = std::make_unique<RecordingWindows>(plan);
    ScriptedFrontEnd frontEnd(plan, path.folder, path.createFolder);
    plan.push_back(Ends([&] { InstallNow(run, frontEnd); }) ? "end of run"
                                                            : "back to the interface");
  }

  std::string ReturnError() const {
    return computer.FileContents(run.state.facts.TempFolder + "\\zebreturnerror.dat")
        .value_or("<none>");
  }

  Plan plan;
};

Plan Expected(Session& session, const Plan& plan) {
  Plan expected;
  for (const std::string& step : plan) {
    expected.push_back(step.starts_with("notice: +")
                           ? "notice: " + LoadText(session.run, std::stoi(step.substr(9)))
                           : step);
  }
  return expected;
}

std::string Package(std::initializer_list<std::string_view> programInfo = {},
                    const std::string& sections = "") {
  return MinimalDefinition(programInfo) + sections;
}

const std::string kDisclaimer = "<DISCLAIMER>\r\nUse at your own risk.\r\n</DISCLAIMER>\r\n";
const std::string kNeedsMuchSpace = "<PREREQUISITES>\r\nHD:900000M\r\n</PREREQUISITES>\r\n";

constexpr const char* kUsedFolder = "C:\\Apps\\Test";

void AppAlreadyInFolder(StartedRun& setup) {
  setup.computer.AddFile(std::string(kUsedFolder) + "\\app.exe", "older");
}

void SourceMissing(StartedRun& setup) {
  (void)setup.computer.files().DeleteFile(setup.SetupFolder() + "\\app.exe");
}

void AlreadyInstalled(StartedRun& setup) {
  setup.computer.SetRegistryValue(
      platform::RegistryRoot::CurrentUser,
      "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\Test App 1.0", "DisplayName",
      platform::RegistryValue::String("Test App 1.0"));
}

TEST(InstallationSession, FollowsItsPlanOnEveryPath) {
  const Path paths[] = {
      {.name = "success",
       .definition = Package(),
       .plan = {"folder", "installing window", "installing window closed", "success",
                "end of run"}},
      {.name = "a disclaimer is agreed to first",
       .definition = Package({}, kDisclaimer),
       .plan = {"disclaimer", "folder", "installing window", "installing window closed", "success",
                "end of run"}},
      {.name = "no folder",
       .definition = Package(),
       .folder = "  ",
       .plan = {"folder", "notice: Error: You have not selected a folder to install to.",
                "back to the interface"}},
      {.name = "a missing folder the user does not want",
       .definition = Package(),
       .folder = "D:\\Elsewhere\\App",
       .createFolder = false,
       .plan = {"folder", "create folder?", "back to the interface"}},
      {.name = "a missing folder the user wants",
       .definition = Package(),
       .folder = "C:\\Elsewhere\\App",
       .plan = {"folder", "create folder?", "installing window", "installing window closed",
                "success", "end of run"}},
      {.name = "already installed",
       .definition = Package(),
       .arrange = AlreadyInstalled,
       .plan = {"notice: This program appears to already have been installed on your computer.  "
                "You must first uninstall the program before you can re-install it.",
                "end of run"}},
      {.name = "not enough disk space",
       .definition = Package() + kNeedsMuchSpace,
       .plan = {"folder",
                "notice: Error: The drive you selected does not have enough disk space to install "
                "this program. This program requires 900000MB of space.  The drive you selected "
                "has 40GB of space. Please select a different drive.",
                "back to the interface"}},
      {.name = "very silent, not enough disk space",
       .definition = Package() + kNeedsMuchSpace,
       .silentLevel = 2,
       .plan = {"folder", "end of run"},
       .returnError = "Not enough disk space to install. 900000MB of space is required, but your "
                      "default drive only has 40GB of space.\r\n"},
      {.name = "files of the package already in the folder",
       .definition = Package(),
       .folder = kUsedFolder,
       .arrange = AppAlreadyInFolder,
       .plan = {"folder", "installing window", "notice: +36", "choose again",
                "back to the interface"}},
      {.name = "a failure rolls back",
       .definition = Package(),
       .arrange = SourceMissing,
       .plan = {"folder", "installing window", "installing window closed by the run", "notice: +37",
                "end of run"}},
      {.name = "silent",
       .definition = Package({}, kDisclaimer),
       .silentLevel = 1,
       .plan = {"folder", "installing window", "installing window closed", "end of run"}},
      {.name = "very silent",
       .definition = Package({}, kDisclaimer),
       .silentLevel = 2,
       .plan = {"folder", "end of run"}},
      {.name = "very silent, files already in the folder",
       .definition = Package(),
       .silentLevel = 2,
       .folder = kUsedFolder,
       .arrange = AppAlreadyInFolder,
       .plan = {"folder", "end of run"},
       .returnError = "A critical error occurred which prevents this program from installing.\r\n"},
      {.name = "very silent failure",
       .definition = Package(),
       .silentLevel = 2,
       .arrange = SourceMissing,
       .plan = {"folder", "end of run"},
       .returnError = "An error occurred while trying to install.\r\n"},
  };
  for (const Path& path : paths) {
    Session session(path);
    EXPECT_EQ(session.plan, Expected(session, path.plan)) << path.name;
    EXPECT_EQ(session.ReturnError(), path.returnError) << path.name;
  }
}

}  // namespace
}  // namespace zeb
