// The notice dialog: its layout, the log box of a failed installation and
// the restart box of a patch.
#include "ui/notice1.h"

#include <gtest/gtest.h>

#include "core/run_control.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "setup_fixture.h"
#include "text/language.h"

namespace zeb {
namespace {

using testing::SetupFixture;
using toolkit::headless::WindowSnapshot;

constexpr const char* kProgramPath = "C:\\Program Files\\Test App";
constexpr const char* kLogName = "Install Log-Test App.txt";
const std::string kFailure =
    "Setup error: An error occurred while trying to install.  Most likely the installation files "
    "could not be found in the same folder as this setup program.";

// A run whose installation failed with its log, read-only, in `logFolder`.
void FailedInstallation(SetupFixture& setup, const std::string& logFolder) {
  setup.run.destination.ProgramPath = kProgramPath;
  setup.run.state.LogFileName = kLogName;
  setup.run.state.LogFilePath = logFolder + "\\" + kLogName;
  setup.computer.AddFile(setup.run.state.LogFilePath, "log");
  ASSERT_TRUE(setup.computer.files().SetAttributes(setup.run.state.LogFilePath,
                                                   platform::attributes::ReadOnly));
}

bool ReadOnly(SetupFixture& setup, const std::string& path) {
  return (*setup.computer.files().GetAttributes(path) & platform::attributes::ReadOnly) != 0;
}

WindowSnapshot LastNotice(const SetupFixture& setup) {
  auto windows = setup.forms.transcript().Windows("Notice1");
  return windows.empty() ? WindowSnapshot{} : windows.back();
}

TEST(Notice1, TheLogBoxDecidesWhetherAFailedLogStaysReadOnly) {
  struct Case {
    const char* name;
    bool logInProgramFolder;
    const char* answer;
    bool boxShown;
    bool staysReadOnly;
  };
  const Case cases[] = {
      {"unticked", true, "Notice1: press cmdOK", true, false},
      {"ticked", true, "Notice1: tick chkKeepLog; press cmdOK", true, true},
      {"ticked, closed", true, "Notice1: tick chkKeepLog; close", true, true},
      {"log elsewhere", false, "Notice1: press cmdOK", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupFixture setup;
    FailedInstallation(setup, c.logInProgramFolder ? kProgramPath : "C:\\WINDOWS\\Temp");
    setup.forms.Answer(c.answer);
    ShowFailureNotice(setup.run, kFailure);

    WindowSnapshot notice = LastNotice(setup);
    const toolkit::headless::ControlSnapshot* box = notice.Find("chkKeepLog");
    EXPECT_EQ(box != nullptr, c.boxShown) << setup.Transcript();
    if (box != nullptr) {
      EXPECT_EQ(box->text, "Don't remove Installation LOG file");
    }
    EXPECT_EQ(ReadOnly(setup, setup.run.state.LogFilePath), c.staysReadOnly);
    EXPECT_FALSE(setup.run.state.ReportingInstallFailure);
  }
}

TEST(Notice1, AnOrdinaryNoticeDoesNotOfferToKeepTheLog) {
  SetupFixture setup;
  FailedInstallation(setup, kProgramPath);
  ShowNotice(setup.run, kFailure);
  EXPECT_EQ(LastNotice(setup).Find("chkKeepLog"), nullptr) << setup.Transcript();
  EXPECT_TRUE(ReadOnly(setup, setup.run.state.LogFilePath));
}

TEST(Notice1, AnUntickedRestartBoxRestartsWindows) {
  struct Case {
    const char* answer;
    bool restarts;
  };
  const Case cases[] = {
      {"Notice1: press cmdOK", true},
      {"Notice1: close", true},
      {"Notice1: tick chkRestart; press cmdOK", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SetupFixture setup;
    setup.run.state.facts.OsPlatform = 2;
    setup.run.install.PatchReboot = true;
    setup.forms.Answer(c.answer);
    ShowNotice(setup.run, "The update patch was installed successfully.");
    WindowSnapshot notice = LastNotice(setup);
    const auto* box = notice.Find("chkRestart");
    ASSERT_NE(box, nullptr) << setup.Transcript();
    EXPECT_EQ(box->text, "Do not restart now - I will restart later");
    std::vector<std::uint32_t> expected;
    if (c.restarts) expected.push_back(platform::exit_windows::Reboot);
    EXPECT_EQ(setup.computer.ExitWindowsRequests(), expected);
  }
}

TEST(Notice1, WithoutPatchRestartThereIsNoRestartBox) {
  SetupFixture setup;
  setup.run.state.facts.OsPlatform = 2;
  ShowNotice(setup.run, "Done.");
  EXPECT_EQ(LastNotice(setup).Find("chkRestart"), nullptr);
  EXPECT_TRUE(setup.computer.ExitWindowsRequests().empty());
}

TEST(Notice1, OkSitsCentredUnderTheMessageAndTheBoxesBesideIt) {
  struct Case {
    std::string message;
    bool failure;
    bool patchReboot;
  };
  const Case cases[] = {
      {"Short.", false, false},
      {kFailure, false, false},
      {kFailure, true, true},
      {"Short.", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetupFixture setup;
    if (c.failure) FailedInstallation(setup, kProgramPath);
    setup.run.state.ReportingInstallFailure = c.failure;
    Notice1 notice(setup.run, c.message, c.patchReboot);
    notice.Load();

    const auto& label = notice.lblMessage;
    const auto& ok = notice.cmdOK;
    EXPECT_EQ(label.width(), c.message.size() > 40 ? 6612 : 4080);
    EXPECT_EQ(ok.top(), label.top() + label.height() + 200);
    EXPECT_LE(std::abs(ok.left() + ok.width() / 2 - notice.ScaleWidth() / 2), 1);
    EXPECT_GE(notice.width(), label.left() + label.width() + 200);
    EXPECT_EQ(notice.height(), ok.top() + ok.height() + 600);
    EXPECT_EQ(notice.chkKeepLog.visible(), c.failure);
    EXPECT_EQ(notice.chkRestart.visible(), c.patchReboot);
    if (c.failure) {
      EXPECT_LE(notice.chkKeepLog.left() + notice.chkKeepLog.width(), ok.left());
      EXPECT_EQ(notice.chkKeepLog.top(), ok.top());
    }
    if (c.patchReboot) {
      EXPECT_EQ(notice.chkRestart.left(), ok.left() + ok.width() + 80);
      EXPECT_LE(notice.chkRestart.left() + notice.chkRestart.width(), notice.ScaleWidth());
    }
  }
}

TEST(Notice1, JapaneseTextsGetTheJapaneseFont) {
  SetupFixture setup;
  setup.run.state.LanguageBase = 800;
  Notice1 notice(setup.run, "テスト", true);
  notice.Load();
  for (const toolkit::Control* control :
       {static_cast<toolkit::Control*>(&notice.lblMessage), static_cast<toolkit::Control*>(&notice.cmdOK),
        static_cast<toolkit::Control*>(&notice.chkRestart)}) {
    EXPECT_EQ(control->fontCharset(), toolkit::charset::ShiftJis) << control->name();
    EXPECT_EQ(control->fontName(), LanguageWithBase(800)->fontName) << control->name();
  }
  EXPECT_EQ(notice.lblMessage.fontSize(), 12);
}

}  // namespace
}  // namespace zeb
