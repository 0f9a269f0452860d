// Whole patch runs on the simulated computer, through the patch window with
// a scripted user or silently: what the window says about the earlier
// installation, what Next applies, and what a silent run leaves for its
// caller.
#include "ui/patch1.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/headless/user_actions.h"
#include "platform/processes.h"
#include "platform/resources.h"
#include "setup_fixture.h"
#include "startup/start_up.h"
#include "text/language.h"
#include "ui/setup_windows.h"

namespace zeb {
namespace {

using platform::RegistryRoot;
using testing::DefinitionText;
using testing::ProfileWithArguments;
using testing::SetupFixture;

constexpr const char* kArpKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";
constexpr const char* kOldFolder = "C:\\Program Files\\Test App 1.0";
constexpr const char* kFoundSentence = "Click 'Next' to apply this patch to Test App 1.0.  ";
constexpr const char* kRemovable = "This patch can be removed later if you so choose.";
constexpr const char* kNotRemovable = "Once applied, this patch cannot be removed.";
constexpr const char* kAlreadyApplied = "This update patch appears to already be installed.";
constexpr const char* kNothingFound = "Nothing found to update/patch.";
constexpr const char* kPatched = "The update patch was installed successfully.";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A patch "Test Patch" 1.1 for "Test App 1.0" that brings a new app.exe,
// with extra <PROGRAMINFO> lines and extra sections.
std::string PatchPackage(const std::vector<std::string_view>& programInfo = {},
                         const std::string& sections = "") {
  std::string text =
      "<PROGRAMINFO>\r\nNAME:Test Patch\r\nVERSION:1.1\r\nTYPE:PATCH\r\nPATCHTHIS:Test App 1.0\r\n";
  for (std::string_view line : programInfo) text += std::string(line) + "\r\n";
  text += "</PROGRAMINFO>\r\n<INSTALL>\r\napp.exe<TO><PROGRAMFOLDER>\\app.exe\r\n</INSTALL>\r\n";
  return text + sections;
}

class PatchRun : public SetupFixture {
 public:
  explicit PatchRun(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : SetupFixture(std::move(profile)) {
    computer.AddFile(SetupFolder() + "\\app.exe", "patched application");
    computer.SetResource(platform::resource_type::RawData, 5u, "MZ uninstaller");
  }

  // Test App 1.0 as this setup program installs it.
  void InstallEarlierVersion() {
    const std::string folder = kOldFolder;
    computer.AddFile(folder + "\\app.exe", "application 1.0");
    computer.AddFile(folder + "\\Uninstall-Test App.exe", "MZ");
    computer.AddFile(folder + "\\ZEBun.dat", "uninstall");
    computer.SetRegistryValue(RegistryRoot::LocalMachine, std::string(kArpKey) + "Test App 1.0",
                              "UninstallString",
                              platform::RegistryValue::String(folder + "\\Uninstall-Test App.exe " +
                                                              folder + "\\ZEBun.dat"));
  }

  // The patch's own entry, as an earlier run of it leaves it.
  void RegisterPatch() {
    computer.SetRegistryValue(RegistryRoot::LocalMachine, std::string(kArpKey) + "Test Patch 1.1",
                              "DisplayName", platform::RegistryValue::String("Test Patch 1.1"));
  }

  std::optional<std::uint32_t> Start(const std::string& definition,
                                     const std::vector<std::string>& answers = {}) {
    WriteDefinition(definition);
    for (const std::string& answer : answers) forms.Answer(answer);
    return Ends([&] { StartSetup(run); });
  }

  Patch1& window() { return *WindowsOf(run).patch; }

  bool Patched() const {
    return computer.FileContents(std::string(kOldFolder) + "\\app.exe") ==
           std::optional<std::string>("patched application");
  }
  std::string ReturnError() const {
    return computer.FileContents(run.state.facts.TempFolder + "\\zebreturnerror.dat")
        .value_or("<none>");
  }
  std::string ResultFile() const {
    return computer.FileContents(std::string(kOldFolder) + "\\zebrebtemp.dat").value_or("<none>");
  }
  std::vector<toolkit::headless::WindowSnapshot> Notices() const {
    return forms.transcript().Windows("Notice1");
  }
};

// --- what the window says ----------------------------------------------------

TEST(Patch1, TellsWhatItFound) {
  struct Case {
    const char* name;
    std::vector<std::string_view> programInfo;
    bool earlierVersion;
    bool patchRegistered;
    const char* descriptionTitle;  // nullptr: hidden
    bool descriptionUnderlined;
    const char* info;  // nullptr: hidden
    const char* instructions;
    bool next;
  };
  const std::string removable = std::string(kFoundSentence) + kRemovable;
  const std::string notRemovable = std::string(kFoundSentence) + kNotRemovable;
  const Case cases[] = {
      {"found, with an uninstaller", {}, true, false, nullptr, false, removable.c_str(), "", true},
      {"found, without an uninstaller",
       {"UNINSTALLSUPPORT:0"},
       true,
       false,
       nullptr,
       false,
       notRemovable.c_str(),
       "",
       true},
      {"found, with PATCHINFO:",
       {"PATCHINFO:Fixes the printing."},
       true,
       false,
       "Description",
       true,
       "Fixes the printing.",
       removable.c_str(),
       true},
      {"already applied", {}, true, true, kAlreadyApplied, false, nullptr, nullptr, false},
      {"already applied, with PATCHINFO:",
       {"PATCHINFO:Fixes the printing."},
       true,
       true,
       kAlreadyApplied,
       false,
       nullptr,
       nullptr,
       false},
      {"nothing to patch", {}, false, false, kNothingFound, false, nullptr, nullptr, false},
      {"nothing to patch, its entry left",
       {},
       false,
       true,
       kNothingFound,
       false,
       nullptr,
       nullptr,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatchRun setup;
    if (c.earlierVersion) setup.InstallEarlierVersion();
    if (c.patchRegistered) setup.RegisterPatch();
    EXPECT_EQ(setup.Start(PatchPackage(c.programInfo), {"Patch1: press cmdPatchCancel"}), 0u);
    const Patch1& window = setup.window();
    EXPECT_EQ(window.caption(), "Test Patch 1.1");
    EXPECT_EQ(window.lblPatchTitle.caption(), "Test Patch 1.1");
    EXPECT_EQ(window.lblPatchDescriptionTitle.visible(), c.descriptionTitle != nullptr);
    if (c.descriptionTitle) {
      EXPECT_EQ(window.lblPatchDescriptionTitle.caption(), c.descriptionTitle);
      EXPECT_EQ(window.lblPatchDescriptionTitle.fontUnderline(), c.descriptionUnderlined);
    }
    EXPECT_EQ(window.lblPatchInfo.visible(), c.info != nullptr);
    if (c.info) {
      EXPECT_EQ(window.lblPatchInfo.caption(), c.info);
    }
    EXPECT_EQ(window.lblPatchInstructions.visible(), c.instructions != nullptr);
    if (c.instructions) {
      EXPECT_EQ(window.lblPatchInstructions.caption(), c.instructions);
    }
    EXPECT_EQ(window.cmdPatchNext.visible(), c.next);
    // Without Next, Cancel takes its place.
    EXPECT_EQ(window.cmdPatchCancel.left() == window.cmdPatchNext.left(), !c.next);
    // Cancel leaves the earlier version as it was.
    EXPECT_FALSE(setup.Patched());
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
  }
}

TEST(Patch1, CaptionsInTheRunsLanguage) {
  struct Case {
    const char* language;
    const char* next;
    const char* cancel;
    const char* description;
    int cancelLeft, nextLeft, buttonWidth;
    bool languageFont;  // the language's own font on labels and buttons
  };
  const Case cases[] = {
      {"ENGLISH", "Next ->", "Cancel", "Description", 4200, 5640, 1335, false},
      {"GERMAN", "Weiter ->", "Abbrechen", "Beschreibung", 2200, 4640, 2335, false},
      {"JAPANESE", "次へ ->", "キャンセル", "説明", 4200, 5640, 1335, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PatchRun setup;
    setup.InstallEarlierVersion();
    setup.Start(PatchPackage({}, DefinitionText({"<GUI>", std::string("USELANGUAGE:") + c.language,
                                                 "</GUI>"})),
                {"Patch1: press cmdPatchCancel"});
    Patch1& window = setup.window();
    window.SetPatchCaptions();  // a second call moves nothing again
    EXPECT_EQ(window.cmdPatchNext.caption(), c.next);
    EXPECT_EQ(window.cmdPatchCancel.caption(), c.cancel);
    EXPECT_EQ(window.lblPatchDescriptionTitle.caption(), c.description);
    EXPECT_EQ(window.cmdPatchCancel.left(), c.cancelLeft);
    EXPECT_EQ(window.cmdPatchNext.left(), c.nextLeft);
    EXPECT_EQ(window.cmdPatchCancel.width(), c.buttonWidth);
    EXPECT_EQ(window.cmdPatchNext.width(), c.buttonWidth);
    if (c.languageFont) {
      const std::string own(LanguageWithBase(setup.run.state.LanguageBase)->fontName);
      EXPECT_EQ(window.cmdPatchNext.font().name, own);
      EXPECT_EQ(window.lblPatchInfo.font().name, own);
    } else {
      EXPECT_EQ(window.cmdPatchNext.font().name, "MS Sans Serif");
    }
  }
}

TEST(Patch1, TraditionalChineseTakesFourteenPoints) {
  PatchRun setup;
  setup.InstallEarlierVersion();
  setup.Start(PatchPackage({}, DefinitionText({"<GUI>", "USELANGUAGE:CHINESE-TRAD", "</GUI>"})),
              {"Patch1: press cmdPatchCancel"});
  ASSERT_EQ(setup.run.state.LanguageBase, 1000);
  for (const toolkit::Control* control : setup.window().controls()) {
    EXPECT_EQ(control->fontSize(), 14) << control->name();
  }
}

// --- Next ----------------------------------------------------------------------

TEST(Patch1, NextAppliesThePatchToTheEarlierFolder) {
  PatchRun setup;
  setup.InstallEarlierVersion();
  EXPECT_EQ(setup.Start(PatchPackage(), {"Patch1: press cmdPatchNext", "Notice1: press cmdOK"}),
            0u);
  EXPECT_TRUE(setup.Patched()) << setup.Transcript();
  EXPECT_EQ(setup.run.destination.ProgramPath, kOldFolder);
  EXPECT_TRUE(setup.computer.RegistryKeyExists(RegistryRoot::LocalMachine,
                                               std::string(kArpKey) + "Test Patch 1.1"));
  // The "installing" window came and went; the result notice offers no
  // restart.
  EXPECT_FALSE(setup.forms.transcript().Windows("InstallMSG").empty()) << setup.Transcript();
  const auto notices = setup.Notices();
  ASSERT_FALSE(notices.empty()) << setup.Transcript();
  EXPECT_EQ(notices.back().Find("lblMessage")->text, kPatched);
  EXPECT_EQ(notices.back().Find("chkRestart"), nullptr);
  EXPECT_TRUE(setup.computer.ExitWindowsRequests().empty());
  EXPECT_FALSE(setup.run.install.PatchReboot);
  // An interactive patch leaves no result file, and its log is gone.
  EXPECT_EQ(setup.ResultFile(), "<none>");
  EXPECT_FALSE(setup.computer.Exists(setup.run.state.LogFilePath));
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
}

TEST(Patch1, ARestartIsOfferedAfterThePatch) {
  struct Case {
    const char* answer;
    bool restarts;
  };
  const Case cases[] = {
      {"Notice1: press cmdOK", true},
      {"Notice1: tick chkRestart; press cmdOK", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    PatchRun setup;
    setup.InstallEarlierVersion();
    setup.Start(
        PatchPackage({}, DefinitionText({"<MISCELLANEOUS>", "REBOOT:1", "</MISCELLANEOUS>"})),
        {"Patch1: press cmdPatchNext", c.answer});
    EXPECT_TRUE(setup.Patched()) << setup.Transcript();
    const auto notices = setup.Notices();
    ASSERT_FALSE(notices.empty()) << setup.Transcript();
    EXPECT_EQ(notices.back().Find("lblMessage")->text,
              std::string(kPatched) +
                  "\nYour computer must be restarted in order for this program to work "
                  "correctly. When you click OK, your computer will restart. Please save any open "
                  "documents before clicking OK.");
    ASSERT_NE(notices.back().Find("chkRestart"), nullptr) << setup.Transcript();
    std::vector<std::uint32_t> expected;
    if (c.restarts) expected.push_back(platform::exit_windows::Reboot);
    EXPECT_EQ(setup.computer.ExitWindowsRequests(), expected);
    EXPECT_FALSE(setup.run.install.PatchReboot);
  }
}

TEST(Patch1, TheDisclaimerComesFirst) {
  struct Case {
    const char* name;
    std::string sections;
    std::vector<std::string> answers;
    bool patched;
    const char* told;  // part of the transcript
  };
  const std::string inlineText =
      DefinitionText({"<DISCLAIMER>", "Use at your own risk.", "</DISCLAIMER>"});
  const Case cases[] = {
      {"accepted",
       inlineText,
       {"Patch1: press cmdPatchNext", "Disclaimer: press cmdInstall", "Notice1: press cmdOK"},
       true,
       "Use at your own risk."},
      {"refused",
       inlineText,
       {"Patch1: press cmdPatchNext", "Disclaimer: press cmdCancel"},
       false,
       "Use at your own risk."},
      // A licence that is named but missing is never skipped.
      {"its file missing",
       DefinitionText({"<DISCLAIMER>", "DEFAULT<USE>license.txt", "</DISCLAIMER>"}),
       {"Patch1: press cmdPatchNext"},
       false,
       "The license/disclaimer file specified for this language cannot be found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatchRun setup;
    setup.InstallEarlierVersion();
    EXPECT_EQ(setup.Start(PatchPackage({}, c.sections), c.answers), 0u);
    EXPECT_EQ(setup.Patched(), c.patched) << setup.Transcript();
    EXPECT_TRUE(Contains(setup.Transcript(), c.told)) << setup.Transcript();
    EXPECT_EQ(setup.computer.RegistryKeyExists(RegistryRoot::LocalMachine,
                                               std::string(kArpKey) + "Test Patch 1.1"),
              c.patched);
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
  }
}

// A patch that fails rolls back: the earlier version keeps its file and the
// patch is not registered.
TEST(Patch1, AFailedPatchLeavesTheEarlierVersion) {
  for (const char* arguments : {"", "/VERYSILENT"}) {
    SCOPED_TRACE(arguments);
    PatchRun setup(ProfileWithArguments(arguments));
    setup.InstallEarlierVersion();
    (void)setup.computer.files().DeleteFile(setup.SetupFolder() + "\\app.exe");
    EXPECT_EQ(setup.Start(PatchPackage(), {"always Notice1: press cmdOK"}), 0u);
    EXPECT_EQ(setup.computer.FileContents(std::string(kOldFolder) + "\\app.exe"),
              std::optional<std::string>("application 1.0"));
    EXPECT_FALSE(setup.computer.RegistryKeyExists(RegistryRoot::LocalMachine,
                                                  std::string(kArpKey) + "Test Patch 1.1"));
    EXPECT_EQ(setup.ResultFile(), "<none>");
    if (std::string(arguments).empty()) {
      EXPECT_TRUE(Contains(setup.Transcript(), "An error occurred while trying to install"))
          << setup.Transcript();
    } else {
      EXPECT_EQ(setup.ReturnError(), "An error occurred while trying to install.\r\n");
    }
  }
}

// --- Cancel, the close box and the keys ------------------------------------------

TEST(Patch1, CancelAndTheCloseBoxEndTheRun) {
  for (const char* answer : {"Patch1: press cmdPatchCancel", "Patch1: close"}) {
    SCOPED_TRACE(answer);
    PatchRun setup;
    setup.InstallEarlierVersion();
    EXPECT_EQ(setup.Start(PatchPackage(), {answer}), 0u);
    EXPECT_FALSE(setup.Patched());
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
  }
}

TEST(Patch1, TheCloseBoxIsRefusedWhileThePatchIsApplied) {
  PatchRun setup;
  setup.InstallEarlierVersion();
  setup.Start(PatchPackage(), {"Patch1: press cmdPatchCancel"});
  setup.run.install.DoingTheInstall = true;
  Patch1& window = setup.window();
  window.Load();
  const auto ended = setup.Ends([&] {
    toolkit::headless::Perform(setup.forms, window,
                               toolkit::headless::ParseRule("Patch1: close").actions[0]);
    toolkit::headless::Perform(
        setup.forms, window,
        toolkit::headless::ParseRule("Patch1: press cmdPatchCancel").actions[0]);
  });
  EXPECT_FALSE(ended.has_value());
  EXPECT_TRUE(window.loaded());
}

TEST(Patch1, AltF11AsksForARestorePointAndAltF12KeepsTheLog) {
  PatchRun setup;
  setup.InstallEarlierVersion();
  setup.Start(PatchPackage(),
              {"Patch1: key Alt+F11; key Alt+F12; press cmdPatchNext", "Notice1: press cmdOK"});
  EXPECT_TRUE(setup.run.state.CreateRestorePoint);
  EXPECT_TRUE(setup.Patched()) << setup.Transcript();
  // The kept log outlives the patch.
  EXPECT_TRUE(setup.computer.Exists(setup.run.state.LogFilePath)) << setup.run.state.LogFilePath;
}

// --- silent runs ------------------------------------------------------------------

TEST(SilentPatch, AppliesWithoutTheWindowAndLeavesTheResultFile) {
  struct Case {
    const char* arguments;
    const char* misc;
    const char* result;
  };
  const Case cases[] = {
      {"/VERYSILENT", "REBOOT:0", "PATCH\r\n0\r\n"},
      {"/SILENT", "REBOOT:0", "PATCH\r\n0\r\n"},
      {"/VERYSILENT", "REBOOT:1", "PATCH\r\n1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arguments) + " " + c.misc);
    PatchRun setup(ProfileWithArguments(c.arguments));
    setup.InstallEarlierVersion();
    EXPECT_EQ(setup.Start(PatchPackage(
                  {}, DefinitionText({"<MISCELLANEOUS>", c.misc, "</MISCELLANEOUS>"}))),
              0u);
    EXPECT_TRUE(setup.Patched()) << setup.Transcript();
    EXPECT_EQ(setup.ResultFile(), c.result);
    EXPECT_EQ(setup.ReturnError(), "<none>");
    EXPECT_TRUE(setup.forms.transcript().Windows("Patch1").empty()) << setup.Transcript();
    EXPECT_TRUE(setup.Notices().empty()) << setup.Transcript();
    // A silent run does not restart by itself.
    EXPECT_TRUE(setup.computer.ExitWindowsRequests().empty());
  }
}

// A silent patch that cannot be applied must not look like success to its
// caller: the reason goes to the error-return file.
TEST(SilentPatch, ThatCannotBeAppliedSaysWhy) {
  struct Case {
    const char* name;
    const char* arguments;
    bool earlierVersion;
    bool patchRegistered;
    const char* reason;
  };
  const Case cases[] = {
      {"nothing to patch", "/VERYSILENT", false, false, kNothingFound},
      {"already applied", "/VERYSILENT", true, true, kAlreadyApplied},
      {"nothing to patch, first level", "/SILENT", false, false, kNothingFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatchRun setup(ProfileWithArguments(c.arguments));
    if (c.earlierVersion) setup.InstallEarlierVersion();
    if (c.patchRegistered) setup.RegisterPatch();
    EXPECT_EQ(setup.Start(PatchPackage()), 0u);
    EXPECT_EQ(setup.ReturnError(), std::string(c.reason) + "\r\n");
    EXPECT_FALSE(setup.Patched());
    EXPECT_EQ(setup.ResultFile(), "<none>");
    // The first silent level shows its notices; the second none.
    const bool noticeShown = !setup.Notices().empty();
    EXPECT_EQ(noticeShown, std::string(c.arguments) == "/SILENT") << setup.Transcript();
  }
}

TEST(SilentPatch, AMissingDisclaimerFileEndsTheRun) {
  PatchRun setup(ProfileWithArguments("/VERYSILENT"));
  setup.InstallEarlierVersion();
  setup.Start(PatchPackage(
      {}, DefinitionText({"<DISCLAIMER>", "DEFAULT<USE>license.txt", "</DISCLAIMER>"})));
  EXPECT_EQ(setup.ReturnError(),
            "The license/disclaimer file specified for this language cannot be found. You cannot "
            "install this program.\r\n");
  EXPECT_FALSE(setup.Patched());
  EXPECT_EQ(setup.ResultFile(), "<none>");
}

}  // namespace
}  // namespace zeb
