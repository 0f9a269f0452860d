// Evaluating custom prerequisites at start-up: every kind of check, the
// AND and OR modes, the two sides of the System folder and of the registry
// on 64-bit Windows, and the text each evaluation leaves for the log.
#include "engine/custom_prerequisites.h"

#include <gtest/gtest.h>

#include <string>

#include "core/log_file.h"
#include "log/installation_log.h"
#include "prerequisite_fixture.h"

namespace zeb {
namespace {

using namespace testing;
using platform::RegistryRoot;
using platform::RegistryValue;

// What the evaluation found for prerequisite n: its CheckLog, or, once a
// missing prerequisite ended the run, the part of the log that shows it.
std::string CheckText(const SetupFixture& setup, std::size_t n = 1) {
  const CustomPrerequisite& p = Prerequisite(setup, n);
  if (!p.CheckLog.empty()) return p.CheckLog;
  const std::string log =
      setup.computer.FileContents(setup.run.state.LogFilePath).value_or(std::string());
  const std::size_t at = log.find("\r\nChecking " + p.Name + "\r\n");
  if (at == std::string::npos) return "(not in the log)";
  return log.substr(at + 2, log.find("\r\n\r\n", at + 2) - at - 2);
}

bool Showed(const SetupFixture& setup, const std::string& text) {
  return setup.Transcript().find(text) != std::string::npos;
}

bool Logged(const std::string& text, const std::string& line) {
  return ("\r\n" + text + "\r\n").find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(CustomPrerequisites, FileChecksWithVersionsAsTable) {
  struct Case {
    const char* entry;
    bool passes;
    std::string line;
  };
  const std::string kDll = "C:\\App\\rt.dll";
  const Case cases[] = {
      {"C:\\App\\none.dll", false,
       "Failed file check on 'C:\\App\\none.dll'. File could not be found / does not exist."},
      {"C:\\App\\rt.dll", true, "Successful file check on 'C:\\App\\rt.dll'. The file did exist."},
      {"C:\\App\\plain.txt>=1.0", false,
       "Failed file check on 'C:\\App\\plain.txt'. Could not get the file's version info."},
      {"C:\\App\\rt.dll>=2.0.0.0", true,
       "Successful file check on 'C:\\App\\rt.dll'. Its reported version was '2.5.0.0' and "
       "needed to have a version of at least '2.0.0.0'"},
      {"C:\\App\\rt.dll=>3.0.0.0", false,
       "Failed file check on 'C:\\App\\rt.dll'. Its reported version was '2.5.0.0' but needed to "
       "have a version of at least '3.0.0.0'"},
      {"C:\\App\\rt.dll<=2.5.0.0", true,
       "Successful file check on 'C:\\App\\rt.dll'. Its reported version was '2.5.0.0' and "
       "needed to have a version of less than or equal to '2.5.0.0'"},
      {"C:\\App\\rt.dll=<2.4.9.9", false,
       "Failed file check on 'C:\\App\\rt.dll'. Its reported version was '2.5.0.0' but needed to "
       "have a version of less than or equal to '2.4.9.9'"},
      {"C:\\App\\rt.dll!=2.5.0.0", false,
       "Failed file check on 'C:\\App\\rt.dll'. Its reported version was '2.5.0.0' but needed to "
       "NOT have a version of '2.5.0.0'"},
      {"C:\\App\\rt.dll=2.5.0.0", true,
       "Successful file check on 'C:\\App\\rt.dll'. Its reported version was '2.5.0.0' and "
       "needed to have a version of '2.5.0.0'"},
      {"C:\\App\\*msrt*.dll>=1.0.0.0", true,
       "Successful file check on 'C:\\App\\msrt2.dll'. Its reported version was '1.2.0.0' and "
       "needed to have a version of at least '1.0.0.0'"},
  };
  for (const Case& c : cases) {
    auto setup =
        RunPackage(PrerequisiteComputer(),
                   PrerequisitePackage(Block("Runtime", {std::string("FILE:") + c.entry})),
                   [&](SetupFixture& s) {
                     s.computer.AddFile(kDll, "dll");
                     s.computer.SetVersionInfo(kDll, FileVersionInfo(2, 5, 0, 0));
                     s.computer.AddFile("C:\\App\\plain.txt", "text");
                     s.computer.AddFile("C:\\App\\msrt1.dll", "1");
                     s.computer.SetVersionInfo("C:\\App\\msrt1.dll", FileVersionInfo(0, 9, 0, 0));
                     s.computer.AddFile("C:\\App\\msrt2.dll", "2");
                     s.computer.SetVersionInfo("C:\\App\\msrt2.dll", FileVersionInfo(1, 2, 0, 0));
                   });
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.entry << "\n" << text;
    EXPECT_TRUE(Logged(text, c.line)) << c.entry << "\n" << text;
    EXPECT_TRUE(Logged(text, c.passes ? "Prerequisite passed." : "Prerequisite failed."));
  }
}

TEST(CustomPrerequisites, TheLogStartsWithTheNameAndTheMode) {
  auto setup =
      RunPackage(PrerequisiteComputer(),
                 PrerequisitePackage(Joined({Block("And", {}), Block("Or", {"MODETOUSE:1"}),
                                             Block("Other", {"MODETOUSE:7"})})));
  EXPECT_EQ(CheckText(*setup, 1),
            "Checking And\r\nAll checks must be successful for this prerequisite to pass (AND "
            "mode).\r\nPrerequisite passed.");
  EXPECT_EQ(CheckText(*setup, 2),
            "Checking Or\r\nAt least 1 check must be successful for this prerequisite to pass (OR "
            "mode).\r\nPrerequisite passed.");
  EXPECT_EQ(CheckText(*setup, 3), "Checking Other\r\nPrerequisite passed.");
}

TEST(CustomPrerequisites, AndModeStopsAtTheFirstFailureOrModeAtTheFirstSuccess) {
  const std::string missing = "FILE:C:\\App\\missing.dll";
  const std::string present = "REGISTRY:HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor";
  struct Case {
    const char* mode;
    bool passes;
    bool evaluatedOn;  // the second file and the registry key
  };
  const Case cases[] = {{"MODETOUSE:0", false, false}, {"MODETOUSE:1", true, true}};
  for (const Case& c : cases) {
    auto setup = RunPackage(
        PrerequisiteComputer(),
        PrerequisitePackage(Block("R", {c.mode, missing, present, "FILE:C:\\App\\also.dll"})),
        [](SetupFixture& s) {
          s.computer.AddRegistryKey(RegistryRoot::LocalMachine, "SOFTWARE\\Vendor");
        });
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.mode << "\n" << text;
    EXPECT_EQ(Logged(text,
                     "Success on registry key: 'HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor'. The key "
                     "does exist."),
              c.evaluatedOn)
        << c.mode << "\n"
        << text;
    EXPECT_EQ(text.find("also.dll") != std::string::npos, c.evaluatedOn) << text;
  }
}

TEST(CustomPrerequisites, OrModePassesWhenOneCheckProgramPassesAfterAnotherFailed) {
  auto setup =
      RunPackage(PrerequisiteComputer(),
                 PrerequisitePackage(
                     Block("R", {"MODETOUSE:1", "RUNCHECKEXE:missing.exe", "RUNCHECKEXE:ok.exe"})),
                 [](SetupFixture& s) {
                   s.computer.RegisterProgram(
                       "C:\\Setup\\ok.exe", [](sim::Computer&, const std::string&) { return 0u; });
                 });
  EXPECT_FALSE(Prerequisite(*setup).Failed) << CheckText(*setup);
}

TEST(CustomPrerequisites, CheckProgramsReportFailureOnlyThroughTheirReturnFile) {
  auto setup = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(Joined({
          Block("Says no", {"RUNCHECKEXE:check\\no.exe /strict"}),
          Block("Says yes", {"RUNCHECKEXE:check\\yes.exe"}),
          Block("Absent", {"RUNCHECKEXE:check\\absent.exe"}),
      })),
      [](SetupFixture& s) {
        const std::string returnFile = s.computer.folders().temp + "\\zebsetup-ret1.dat";
        // A file an earlier check program left must not speak for this one.
        s.computer.AddFile(returnFile, "stale reason\r\n");
        s.computer.RegisterProgram("C:\\Setup\\check\\no.exe",
                                   [returnFile](sim::Computer& c, const std::string&) {
                                     c.AddFile(returnFile, "Version 3 is needed\r\nmore\r\n");
                                     return 0u;
                                   });
        s.computer.RegisterProgram("C:\\Setup\\check\\yes.exe",
                                   [](sim::Computer&, const std::string&) { return 1u; });
      });
  EXPECT_TRUE(Prerequisite(*setup, 1).Failed);
  EXPECT_TRUE(Logged(CheckText(*setup, 1),
                     "Failed RunCheckEXE: '\"C:\\Setup\\check\\no.exe\" /strict'. It reported that "
                     "its checks failed. Specific reason: Version 3 is needed"))
      << CheckText(*setup, 1);
  EXPECT_FALSE(Prerequisite(*setup, 2).Failed) << CheckText(*setup, 2);
  EXPECT_TRUE(Logged(CheckText(*setup, 2),
                     "Success on RunCheckEXE: '\"C:\\Setup\\check\\yes.exe\"'. It reported that "
                     "its checks passed."));
  EXPECT_TRUE(Prerequisite(*setup, 3).Failed);
  EXPECT_TRUE(Logged(CheckText(*setup, 3),
                     "Failed RunCheckEXE: '\"C:\\Setup\\check\\absent.exe\"'. Could not run this "
                     "program."))
      << CheckText(*setup, 3);
  EXPECT_FALSE(setup->computer.Exists(setup->run.state.facts.TempFolder + "\\zebsetup-ret1.dat"));
}

TEST(CustomPrerequisites, RegistryValuesComparedAsTable) {
  struct Case {
    std::string value;  // the line's <VALUE> part
    bool passes;
    std::string line;
  };
  const std::string key = "HKEY_CURRENT_USER\\Software\\Vendor";
  const std::string in = "' in '" + key + "'.";
  const Case cases[] = {
      {"<VALUE>Missing", false,
       "Failed on registry value: 'Missing" + in +
           " The value does not exist. The function return code was '2'"},
      {"<VALUE>Version", true,
       "Success on registry value: 'Version" + in + " The value does exist."},
      {"<VALUE>Version<IF>>=1.5", true,
       "Success on registry value: 'Version" + in +
           " The content of this value was '1.10' and needed to be greater than or equal to '1.5'"},
      {"<VALUE>Version<IF>=>1.11", false,
       "Failed on registry value: 'Version" + in +
           " The content of this value was '1.10' but needed to be greater than or equal to "
           "'1.11'."},
      {"<VALUE>Version<IF><=1.9", false,
       "Failed on registry value: 'Version" + in +
           " The content of this value was '1.10' but needed to be less than or equal to '1.9'."},
      {"<VALUE>Label<IF><=v3", true,
       "Success on registry value: 'Label" + in +
           " The content of this value was 'v2.1' and needed to be less than or equal to 'v3'"},
      {"<VALUE>Label<IF>>=x1", false,
       "Failed on registry value: 'Label" + in +
           " The content of this value was 'v2.1' but needed to be greater than or equal to 'x1'."},
      {"<VALUE>Version<IF>>=v1", false,
       "Failed on registry value: 'Version" + in +
           " The content of this value was '1.10' but needed to be greater than or equal to 'v1'."},
      {"<VALUE>Count<TYPE>DWORD<IF>=5", true,
       "Success on registry value: 'Count" + in +
           " The content of this value was '5' and needed to be '5'"},
      {"<VALUE>Mode<IF>FAST", true,
       "Success on registry value: 'Mode" + in +
           " The content of this value was 'fast' and needed to be 'FAST'"},
      {"<VALUE>Mode<IF>!=Fast", false,
       "Failed on registry value: 'Mode" + in +
           " The content of this value was 'fast' and needed to be NOT equal to 'Fast'"},
      {"<VALUE>(Default)<IF>=main", true,
       "Success on registry value: '" + in +
           " The content of this value was 'main' and needed to be 'main'"},
  };
  for (const Case& c : cases) {
    auto setup = RunPackage(PrerequisiteComputer(),
                            PrerequisitePackage(Block("R", {"REGISTRY:" + key + c.value})),
                            [](SetupFixture& s) {
                              const std::string path = "Software\\Vendor";
                              auto& computer = s.computer;
                              computer.SetRegistryValue(RegistryRoot::CurrentUser, path, "Version",
                                                        RegistryValue::String(" 1.10 "));
                              computer.SetRegistryValue(RegistryRoot::CurrentUser, path, "Label",
                                                        RegistryValue::String("v2.1"));
                              computer.SetRegistryValue(RegistryRoot::CurrentUser, path, "Count",
                                                        RegistryValue::DWord(5));
                              computer.SetRegistryValue(RegistryRoot::CurrentUser, path, "Mode",
                                                        RegistryValue::String("fast"));
                              computer.SetRegistryValue(RegistryRoot::CurrentUser, path, "",
                                                        RegistryValue::String("main"));
                            });
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.value << "\n" << text;
    EXPECT_TRUE(Logged(text, c.line)) << c.value << "\n" << text;
  }
}

TEST(CustomPrerequisites, RegistryViewsOn64BitWindows) {
  // The key exists only in the 32-bit view.
  struct Case {
    const char* view;
    bool passes;
    std::vector<std::string> views;
  };
  const Case cases[] = {
      {"REGISTRYVIEW:0", true, {"64", "32"}},
      {"REGISTRYVIEW:1", false, {"64"}},
      {"REGISTRYVIEW:2", true, {"32"}},
  };
  for (const Case& c : cases) {
    auto setup = RunPackage(
        PrerequisiteComputer(sim::WindowsVersion::Windows7, sim::Bitness::Bits64),
        PrerequisitePackage(Block("R", {c.view, "REGISTRY:HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor"})),
        [](SetupFixture& s) {
          s.computer.AddRegistryKey(RegistryRoot::LocalMachine, "SOFTWARE\\Wow6432Node\\Vendor");
        });
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.view << "\n" << text;
    std::string expected =
        "Checking R\r\nAll checks must be successful for this prerequisite to "
        "pass (AND mode).";
    for (std::size_t i = 0; i < c.views.size(); ++i) {
      expected += "\r\nSetting registry view to " + c.views[i] + "-bit.\r\n";
      const bool found = c.views[i] == "32";
      expected += found ? "Success on registry key: 'HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor'. The "
                          "key does exist."
                        : "Failed on registry key: 'HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor'. The "
                          "key does not exist.";
    }
    expected += c.passes ? "\r\nPrerequisite passed." : "\r\nPrerequisite failed.";
    EXPECT_EQ(text, expected) << c.view;
  }
}

TEST(CustomPrerequisites, OrGreaterFindsAKeyUpToNineteenMajorsAbove) {
  struct Case {
    const char* existing;
    bool passes;
  };
  const Case cases[] = {{"SOFTWARE\\Vendor\\Product 2.0", true},
                        {"SOFTWARE\\Vendor\\Product 3.5", true},
                        {"SOFTWARE\\Vendor\\Product 22.0", false},
                        {"SOFTWARE\\Vendor\\Product 1.9", false}};
  for (const Case& c : cases) {
    auto setup = RunPackage(
        PrerequisiteComputer(),
        PrerequisitePackage(
            Block("R", {"REGISTRY:HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Product 2.0[ORGREATER]"})),
        [&](SetupFixture& s) {
          s.computer.AddRegistryKey(RegistryRoot::LocalMachine, c.existing);
        });
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.existing << "\n" << text;
    EXPECT_TRUE(Logged(text,
                       "[ORGREATER] found for: 'HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Product "
                       "2.0[ORGREATER]'."));
    if (c.passes) {
      EXPECT_TRUE(Logged(text, "Checking possible key: 'HKEY_LOCAL_MACHINE\\" +
                                   std::string(c.existing) + "'. The key DOES exist."))
          << text;
    } else {
      EXPECT_TRUE(Logged(text,
                         "Now checking up to: 'HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Product "
                         "21.20'."))
          << text;
    }
  }
}

TEST(CustomPrerequisites, SystemFolderFilesOn64BitWindowsAreLookedForOnBothSides) {
  // comp.dll 8.0 lies only in the 64-bit System folder; a 32-bit package
  // looks on the 32-bit side first.
  struct Case {
    const char* mode;
    bool passes;
  };
  const Case cases[] = {{"SYSFOLDERMODE:1", true}, {"SYSFOLDERMODE:0", false}};
  for (const Case& c : cases) {
    auto setup = RunPackage(
        PrerequisiteComputer(sim::WindowsVersion::Windows7, sim::Bitness::Bits64),
        PrerequisitePackage(Block("R", {c.mode, "FILE:<SYSTEMFOLDER>\\comp.dll>=8.0"})),
        [](SetupFixture& s) {
          s.computer.AddFile("C:\\Windows\\system32\\comp.dll", "64");
          s.computer.SetVersionInfo("C:\\Windows\\system32\\comp.dll", FileVersionInfo(8, 0, 0, 0));
        });
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.mode << "\n" << text;
    EXPECT_TRUE(Logged(text,
                       "32-bit system folder will be used. (Line: "
                       "C:\\Windows\\system32\\comp.dll)"))
        << text;
    EXPECT_TRUE(Logged(text,
                       "Failed file check on 'C:\\Windows\\SysWOW64\\comp.dll'. File could not "
                       "be found / does not exist."))
        << text;
    EXPECT_EQ(Logged(text, "Attempting re-try of file condition in 64-bit system folder."),
              c.passes);
    if (c.passes) {
      EXPECT_NE(text.find("Attempting re-try of file condition in 64-bit system folder.\r\n"
                          "64-bit filesystem redirection is off.\r\nSuccessful file check on "
                          "'C:\\Windows\\system32\\comp.dll'. Its reported version was "
                          "'8.0.0.0' and needed to have a version of at least '8.0'\r\n"
                          "64-bit filesystem redirection is on."),
                std::string::npos)
          << text;
    }
    EXPECT_TRUE(setup->computer.CurrentProcess().redirectionEnabled);
  }
}

TEST(CustomPrerequisites, The64BitSystemFolderOn32BitWindows) {
  struct Case {
    const char* mode;
    bool passes;
    std::string line;
  };
  const Case cases[] = {
      {"SYSFOLDERMODE:1", false,
       "This is a 32-bit OS which does not have a 64-bit system folder, but the 32-bit folder will "
       "be used to test this condition instead."},
      {"SYSFOLDERMODE:0", true,
       "This is a 32-bit OS which does not have a 64-bit system folder. This file condition will "
       "be ignored."},
  };
  for (const Case& c : cases) {
    auto setup = RunPackage(
        PrerequisiteComputer(),
        PrerequisitePackage(Block("R", {c.mode, "FILE:<SYSTEMFOLDER64BIT>\\x64only.dll"})));
    const CustomPrerequisite& p = Prerequisite(*setup);
    const std::string text = CheckText(*setup);
    EXPECT_EQ(p.Failed, !c.passes) << c.mode << "\n" << text;
    EXPECT_TRUE(Logged(text, c.line)) << text;
  }
}

TEST(CustomPrerequisites, HiddenChecksLetTheBlockPass) {
  auto setup = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(Block("R", {"IFCONDITION:OS-7", "FILE:C:\\none.dll", "/IFCONDITION"})));
  EXPECT_FALSE(Prerequisite(*setup).Failed) << CheckText(*setup);
}

TEST(CustomPrerequisites, ABlocksExcludedWindowsRefuseTheWholePackage) {
  for (auto version : {sim::WindowsVersion::WindowsXP, sim::WindowsVersion::Windows7}) {
    auto setup = RunPackage(PrerequisiteComputer(version),
                            PrerequisitePackage(Block("R", {"NOINSTALLOS: xp "})));
    const bool refused = setup->Transcript().find(
                             "This program is not compatible with your version of Windows and "
                             "cannot be installed.") != std::string::npos;
    EXPECT_EQ(refused, version == sim::WindowsVersion::WindowsXP) << setup->Transcript();
    EXPECT_EQ(setup->run.state.settings.requirements.ExcludedOsList, "XP");
  }
}

TEST(CustomPrerequisites, SingleEvaluationsReturnTheirVerdictAndLeaveTheLogAlone) {
  auto setup =
      RunPackage(PrerequisiteComputer(), PrerequisitePackage(Block("R", {"FILE:C:\\App\\rt.dll"})),
                 [](SetupFixture& s) { s.computer.AddFile("C:\\App\\rt.dll", "dll"); });
  ASSERT_FALSE(Prerequisite(*setup).Failed);
  const std::string before = Prerequisite(*setup).CheckLog;
  ASSERT_FALSE(before.empty());
  (void)setup->computer.files().DeleteFile("C:\\App\\rt.dll");
  EXPECT_EQ(EvaluateCustomPrerequisites(setup->run, 1), -1);
  EXPECT_TRUE(Prerequisite(*setup).Failed);
  EXPECT_EQ(Prerequisite(*setup).CheckLog, before);
  setup->computer.AddFile("C:\\App\\rt.dll", "dll");
  EXPECT_EQ(EvaluateCustomPrerequisites(setup->run, 1), 0);
  EXPECT_FALSE(Prerequisite(*setup).Failed);
}

TEST(CustomPrerequisites, TheLogShowsTheResultsInItsFirstHeaderOnly) {
  // The missing prerequisite ends the run with a log of its own, whose
  // header shows the results; a log opened later does not repeat them.
  auto setup = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(Joined({Block("First", {"FILE:C:\\App\\rt.dll"}), Block("Second", {})})));
  zeb::Run& run = setup->run;
  std::string headers = setup->computer.FileContents(run.state.LogFilePath).value_or("");
  OpenLog(run);
  WriteLogHeader(run, -1);
  CloseLogFile(run);
  headers += setup->computer.FileContents(run.state.LogFilePath).value_or("");
  const std::string block =
      "**CUSTOM PREREQUISITE CHECK RESULTS**\r\n\r\nChecking First\r\nAll checks must be "
      "successful for this prerequisite to pass (AND mode).\r\nFailed file check on "
      "'C:\\App\\rt.dll'. File could not be found / does not exist.\r\nPrerequisite "
      "failed.\r\n\r\nChecking Second\r\nAll checks must be successful for this prerequisite to "
      "pass (AND mode).\r\nPrerequisite passed.\r\n\r\n";
  const std::size_t first = headers.find(block);
  ASSERT_NE(first, std::string::npos) << headers;
  EXPECT_EQ(headers.find("Checking First", first + block.size()), std::string::npos) << headers;
  EXPECT_NE(headers.find("A required component, First, does not exist"), std::string::npos);
}

TEST(CustomPrerequisites, TheDiagnosticReportShowsWhatIsMissingWithoutRefusing) {
  auto setup = RunPackage(
      PrerequisiteComputer(sim::WindowsVersion::WindowsXP, sim::Bitness::Bits32, "/DIAG"),
      PrerequisitePackage(Block("R", {"FILE:C:\\App\\rt.dll"})));
  const std::string report =
      setup->computer.FileContents(setup->run.state.LogFilePath).value_or("(no report)");
  EXPECT_NE(report.find("**CUSTOM PREREQUISITE CHECK RESULTS**\r\n\r\nChecking R\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("END DIAGNOSTIC MODE LOG FILE"), std::string::npos) << report;
  EXPECT_FALSE(Showed(*setup, "your computer must have")) << setup->Transcript();
}

}  // namespace
}  // namespace zeb
