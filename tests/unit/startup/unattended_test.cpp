// Unattended runs for package managers: any package installs without a
// window where "/DIR=" says, and the exit code tells the caller how it went.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/run_control.h"
#include "platform/mutexes.h"
#include "platform/resources.h"
#include "setup_fixture.h"
#include "startup/start_up.h"

namespace zeb::testing {
namespace {

constexpr const char* kFolder = "C:\\Deploy\\Test App";

struct UnattendedRun : SetupFixture {
  using SetupFixture::SetupFixture;
  std::optional<std::uint32_t> Start(const std::string& definition) {
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    computer.SetResource(platform::resource_type::RawData, 5u, "MZ uninstaller");
    WriteDefinition(definition);
    return Ends([&] { StartSetup(run); });
  }
  std::string ReturnError() {
    std::string temp = computer.files().TempFolder().value_or("");
    if (temp.ends_with('\\')) temp.pop_back();
    return computer.FileContents(temp + "\\zebreturnerror.dat").value_or("<none>");
  }
};

TEST(UnattendedRun, TheExitCodeTellsHowItWent) {
  struct Case {
    const char* name;
    const char* arguments;
    std::string definition;
    std::function<void(UnattendedRun&)> prepare;
    std::uint32_t exitCode;
    bool installed;
    const char* returnError;  // its beginning, or nullptr for none
  };
  const std::string plain = MinimalDefinition();
  const Case cases[] = {
      {"a first installation",
       "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"",
       plain,
       {},
       0,
       true,
       nullptr},
      {"a wizard package, and a restart due",
       "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"",
       MinimalDefinition({}, {"GUITYPE:WIZARD2"}) +
           "<MISCELLANEOUS>\r\nREBOOT:1\r\n</MISCELLANEOUS>\r\n",
       {},
       3010,
       true,
       nullptr},
      {"refused by a requirement",
       "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"",
       MinimalDefinition() + "<PREREQUISITES>\r\nRAM:999G\r\n</PREREQUISITES>\r\n",
       {},
       1633,
       false,
       "Not enough memory (RAM)."},
      {"a failure rolled back",
       "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"",
       "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n<INSTALL>\r\n"
       "app.exe<TO><PROGRAMFOLDER>\\app.exe\r\nmissing.dll<TO><PROGRAMFOLDER>\\missing.dll\r\n"
       "</INSTALL>\r\n",
       {},
       1603,
       false,
       "An error occurred while trying to install."},
      {"a definition error that would show a message box",
       "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"",
       MinimalDefinition() + "<PREREQUISITES>\r\nVIDEORES:large\r\n</PREREQUISITES>\r\n",
       {},
       1603,
       false,
       "VIDEORES: setting must be in format like 800x600"},
      {"another installation running", "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"", plain,
       [](UnattendedRun& setup) {
         ASSERT_TRUE(setup.computer.mutexes().CreateMutex("_MSIExecute", true).ok());
       },
       1618, false, "Another installation is in progress."},
      {"refused by its publisher",
       "/UNATTENDED /DIR=\"C:\\Deploy\\Test App\"",
       plain + "<MISCELLANEOUS>\r\nNOUNATTENDED:1\r\n</MISCELLANEOUS>\r\n",
       {},
       1633,
       false,
       "This setup cannot be run unattended"},
      // Without the switches, the exit code stays 0 whatever happens.
      {"a failure without the switches",
       "/VERYSILENT",
       "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\nTYPE:APPWITHUPGRADE\r\n"
       "UPGRADETHIS:Old\r\n</PROGRAMINFO>\r\n<INSTALL>\r\nmissing.dll<TO><PROGRAMFOLDER>\\x.dll\r\n"
       "</INSTALL>\r\n",
       {},
       0,
       false,
       nullptr},
  };
  for (const Case& c : cases) {
    UnattendedRun setup(ProfileWithArguments(c.arguments));
    if (c.prepare) c.prepare(setup);
    EXPECT_EQ(setup.Start(c.definition), c.exitCode) << c.name << "\n" << setup.Transcript();
    EXPECT_EQ(setup.computer.Exists(std::string(kFolder) + "\\app.exe"), c.installed) << c.name;
    if (c.returnError) {
      EXPECT_EQ(setup.ReturnError().rfind(c.returnError, 0), 0u)
          << c.name << ": " << setup.ReturnError();
    } else {
      EXPECT_EQ(setup.ReturnError(), "<none>") << c.name;
    }
    // Nobody is there to answer a window.
    EXPECT_EQ(setup.Transcript().find("(modal)"), std::string::npos) << c.name << "\n"
                                                                     << setup.Transcript();
  }
}

// A package manager starts the program from a folder of its own; a run
// that stops at a notice says why in the error-return file.
TEST(UnattendedRun, ReadsThePackageBesideTheProgramAndExplainsAStop) {
  UnattendedRun elsewhere(ProfileWithArguments("/UNATTENDED /DIR=\"C:\\Deploy\\Test App\""));
  elsewhere.computer.AddFolder("C:\\Caller");
  // What an earlier run left is not this run's reason.
  elsewhere.computer.AddFile(
      elsewhere.computer.files().TempFolder().value_or("") + "\\zebreturnerror.dat",
      "Not enough memory (RAM).\r\n");
  ASSERT_NE(elsewhere.ReturnError(), "<none>");
  ASSERT_TRUE(elsewhere.computer.files().SetCurrentFolder("C:\\Caller").ok());
  EXPECT_EQ(elsewhere.Start(MinimalDefinition()), 0u) << elsewhere.ReturnError();
  EXPECT_EQ(elsewhere.ReturnError(), "<none>");
  EXPECT_TRUE(elsewhere.computer.Exists(std::string(kFolder) + "\\app.exe"));

  UnattendedRun broken(ProfileWithArguments("/UNATTENDED"));
  EXPECT_EQ(broken.Start("<PROGRAMINFO>\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n"), 1603u);
  EXPECT_EQ(broken.ReturnError().rfind(
                "Setup Error: The Setup definition file is missing the <PROGRAMINFO> and/or "
                "<INSTALL> sections.",
                0),
            0u)
      << broken.ReturnError();
}

TEST(UnattendedRun, TheLogGoesWhereTheCallerSaysAndStays) {
  UnattendedRun setup(ProfileWithArguments("/UNATTENDED /LOG=\"C:\\Logs\\test app.txt\""));
  setup.computer.AddFolder("C:\\Logs");
  EXPECT_EQ(setup.Start(MinimalDefinition()), 0u);
  const std::optional<std::string> log = setup.computer.FileContents("C:\\Logs\\test app.txt");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("**PROGRAM INSTALLATION COMPLETE!**"), std::string::npos);
}

// With "/EXITCODES" an interactive run that the user ends is "cancelled".
TEST(UnattendedRun, ACancelledRunSaysSoWithTheExitCodes) {
  for (const char* arguments : {"/EXITCODES", ""}) {
    UnattendedRun setup(ProfileWithArguments(arguments));
    setup.forms.Answer("Install: press Command2");
    EXPECT_EQ(setup.Start(MinimalDefinition({}, {"GUITYPE:CLASSIC"})),
              std::string(arguments).empty() ? 0u : 1602u)
        << arguments;
  }
}

}  // namespace
}  // namespace zeb::testing
