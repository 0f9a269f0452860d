// The uninstall definition file for a table of installations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/uninstall_information.h"
#include "platform/files.h"
#include "registry_fixture.h"

namespace zeb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class UninstallDefinitionFile : public ::testing::Test, public RegistryFixture {
 public:
  // Prepares a plain installation of "Test App 1.0" with one copied file.
  RunState& PrepareInstallation(const std::string& sections = "",
                                const std::function<void(RunState&)>& adjust = {}) {
    RunState& state = Prepare(sections, [&](RunState& s) {
      s.settings.program.DeclaredInstallType = kApplication;
      s.UninstallerTarget = std::string(kProgramPath) + "\\" + s.UninstallerFileName;
      s.UninstallDefinitionPath = std::string(kProgramPath) + "\\ZEBun.dat";
      s.journal.InstalledFiles = {std::string(kProgramPath) + "\\app.exe",
                                  std::string(kProgramPath) + "\\read.txt"};
      if (adjust) adjust(s);
    });
    return state;
  }

  std::string Written() {
    WriteUninstallDefinitionFile(run);
    return computer.FileContents(run.state.UninstallDefinitionPath).value_or("<no file>");
  }
};

TEST_F(UninstallDefinitionFile, APlainInstallationWritesEveryFixedLine) {
  PrepareInstallation(
      SectionText("UNINSTALLFILES", {"<PROGRAMFOLDER>\\settings.ini"}) +
          SectionText("UNINSTALLREGISTRY", {"DELETEKEY:HKEY_CURRENT_USER\\Software\\Co"}),
      [](RunState& s) {
        s.journal.CreatedFolders = {"C:\\Program Files\\Test App",
                                    "C:\\Program Files\\Test App\\Data"};
      });
  run.destination.ProgramPathMade = true;
  run.state.settings.uninstall.UninstallRegistryList.push_back(
      "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>V");
  EXPECT_EQ(Written(), DefinitionText({
                           "****************************************************************",
                           "*UNINSTALL DEFINITION FILE                                     *",
                           "*For Test App 1.0                                              *",
                           "*(Created with ZEB Setup 1.0 - www.zebsetup.example)               *",
                           "****************************************************************",
                           "",
                           "<PROGRAMINFO>",
                           "NAME:Test App",
                           "VERSION:1.0",
                           "TYPE:Application",
                           "MANUALUNINSTALLSUPPORT:YES",
                           "REMPROGFOLDER:1",
                           "ADMINREQ:1",
                           "64BITMODE:0",
                           "</PROGRAMINFO>",
                           "",
                           "<MISCELLANEOUS>",
                           "LANGUAGE:100",
                           "REQUIRESELEVATEDADMIN:0",
                           "UNINSTALLSHELLREFRESH:0",
                           "</MISCELLANEOUS>",
                           "",
                           "<UNINSTALLFILES>",
                           "C:\\Program Files\\Test App\\read.txt",
                           "C:\\Program Files\\Test App\\app.exe",
                           "C:\\Program Files\\Test App\\Uninstall-TestApp.exe",
                           "C:\\Program Files\\Test App\\settings.ini",
                           "--SETUPCREATEDFOLDERSFLAG--",
                           "C:\\Program Files\\Test App\\Data",
                           "C:\\Program Files\\Test App",
                           "</UNINSTALLFILES>",
                           "",
                           "<REGISTRY>",
                           "DELETEKEY:HKEY_CURRENT_USER\\Software\\Co",
                           "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>V",
                           "</REGISTRY>",
                           "",
                           "*****END OF UNINSTALL DEFINITION FILE FOR Test App 1.0*****",
                       }));
  auto attributes = computer.files().GetAttributes(run.state.UninstallDefinitionPath);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(*attributes & (platform::attributes::Hidden | platform::attributes::ReadOnly),
            platform::attributes::Hidden | platform::attributes::ReadOnly);
}

struct InstallationCase {
  const char* name;
  std::function<void(Run&)> adjust;
  std::vector<std::string> present;  // lines the file has
  std::vector<std::string> absent;   // lines it does not have
};

void PrintTo(const InstallationCase& c, std::ostream* os) { *os << c.name; }

class InstallationTable : public UninstallDefinitionFile,
                          public ::testing::WithParamInterface<InstallationCase> {};

TEST_P(InstallationTable, WritesTheLinesOfItsKind) {
  const InstallationCase& c = GetParam();
  PrepareInstallation();
  c.adjust(run);
  std::string file = Written();
  for (const std::string& line : c.present) EXPECT_THAT(file, HasSubstr("\r\n" + line + "\r\n")) << c.name;
  for (const std::string& line : c.absent) EXPECT_THAT(file, Not(HasSubstr("\r\n" + line + "\r\n"))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InstallationTable,
    ::testing::Values(
        InstallationCase{"plain",
                         [](Run&) {},
                         {"REMPROGFOLDER:0", "ADMINREQ:1"},
                         {"OVFOLDERNUM:0", "SFBFOLDERNUM:0", "--SETUPCREATEDFOLDERSFLAG--",
                          "<RUNPROGRAMS>", "<REMOVEPROGRAMFOLDERS>", "OLDREMOVEDSAMEFOLDER:1"}},
        InstallationCase{"overwritten files and system file backups",
                         [](Run& run) {
                           run.state.journal.OverwriteCount = 3;
                           run.state.journal.OverwriteFolderNumber = 2;
                           run.state.journal.SystemBackupCount = 1;
                           run.state.journal.SystemBackupFolderNumber = 4;
                         },
                         {"LANGUAGE:100\r\nOVFOLDERNUM:2\r\nSFBFOLDERNUM:4"},
                         {}},
        InstallationCase{"current user",
                         [](Run& run) { run.state.InstallScope = 2; },
                         {"ADMINREQ:0"},
                         {"ADMINREQ:1"}},
        InstallationCase{"64-bit with 64-bit registry",
                         [](Run& run) {
                           run.state.facts.Is64BitWindows =
                               run.state.settings.program.InstallAs64Bit = true;
                           run.state.settings.program.ProcessRegistryAs64Bit = true;
                         },
                         {"64BITMODE:1"},
                         {}},
        InstallationCase{"64-bit with 32-bit registry",
                         [](Run& run) {
                           run.state.facts.Is64BitWindows =
                               run.state.settings.program.InstallAs64Bit = true;
                         },
                         {"64BITMODE:2"},
                         {}},
        InstallationCase{"64-bit package on 32-bit Windows",
                         [](Run& run) { run.state.settings.program.InstallAs64Bit = true; },
                         {"64BITMODE:0"},
                         {}},
        InstallationCase{"no uninstaller",
                         [](Run& run) { run.state.UninstallerFileName.clear(); },
                         {"MANUALUNINSTALLSUPPORT:NO"},
                         {"C:\\Program Files\\Test App\\Uninstall-TestApp.exe"}},
        InstallationCase{"patch",
                         [](Run& run) {
                           run.state.InstallType = run.state.settings.program.DeclaredInstallType =
                               kPatch;
                           run.state.FoundUninstallFile = "C:\\Big\\ZEBun.dat";
                         },
                         {"TYPE:Patch", "ADDEDAUTORUNUNINSTALLTO:C:\\Big\\ZEBun.dat"},
                         {"C:\\Program Files\\Test App\\Uninstall-TestApp.exe"}},
        InstallationCase{
            "upgrade into the earlier folder, keeping its registry lines",
            [](Run& run) {
              run.state.InstallType = kPatch;
              run.state.FoundProgramFolder = "c:\\program files\\test app";
              run.state.settings.program.UpgradeLeaveOldRegistry = true;
              run.state.OldRegistryLines = {"DELETEKEY:HKEY_CURRENT_USER\\Old"};
              run.state.settings.uninstall.UninstallRegistryList = {
                  "DELETEKEY:HKEY_CURRENT_USER\\New"};
            },
            {"REMPROGFOLDER:1\r\nOLDREMOVEDSAMEFOLDER:1",
             "<REGISTRY>\r\nDELETEKEY:HKEY_CURRENT_USER\\Old\r\nDELETEKEY:HKEY_CURRENT_USER\\New",
             "C:\\Program Files\\Test App\\Uninstall-TestApp.exe"},
            {"ADDEDAUTORUNUNINSTALLTO:"}},
        InstallationCase{"upgrade elsewhere",
                         [](Run& run) {
                           run.state.InstallType = kPatch;
                           run.state.FoundProgramFolder = "C:\\Elsewhere";
                           run.state.OldRegistryLines = {"DELETEKEY:HKEY_CURRENT_USER\\Old"};
                         },
                         {"REMPROGFOLDER:0"},
                         {"OLDREMOVEDSAMEFOLDER:1", "DELETEKEY:HKEY_CURRENT_USER\\Old"}},
        InstallationCase{
            "miscellaneous settings",
            [](Run& run) {
              RunState& s = run.state;
              s.settings.miscellaneous.AutoKeepExtraFiles = 1;
              s.settings.miscellaneous.OpenProgramCommand = "C:\\Program Files\\Test App\\app.exe";
              s.settings.requirements.RequireElevatedAdmin = true;
              s.settings.miscellaneous.UninstallShellRefresh = 2;
              s.settings.miscellaneous.NoVirtualStoreProcess = true;
              s.settings.miscellaneous.OpenUrlOnUninstall = "http://co.test/bye";
              s.LanguageBase = 1200;
            },
            {"LANGUAGE:1200\r\nAUTOKEEPEXTRAFILES:1\r\nMAINPROG:C:\\Program Files\\Test "
             "App\\app.exe\r\nREQUIRESELEVATEDADMIN:1\r\nUNINSTALLSHELLREFRESH:2\r\n"
             "NOVIRTUALSTOREPROCESS:1\r\nOPENURLUNINSTALL:http://co.test/bye\r\n"
             "</MISCELLANEOUS>"},
            {}},
        InstallationCase{
            "programs to run and program folders the interface made",
            [](Run& run) {
              run.state.settings.uninstall.UninstallProgramsList = {"C:\\x.exe /q"};
              run.state.journal.CreatedProgramFolders = {"C:\\A\\B", "C:\\A"};
            },
            {"</REGISTRY>\r\n\r\n<RUNPROGRAMS>\r\nC:\\x.exe /q\r\n</RUNPROGRAMS>\r\n\r\n"
             "<REMOVEPROGRAMFOLDERS>\r\nC:\\A\\B\r\nC:\\A\r\n</REMOVEPROGRAMFOLDERS>\r\n\r\n"
             "*****END OF UNINSTALL DEFINITION FILE FOR Test App 1.0*****"},
            {}}),
    [](const ::testing::TestParamInfo<InstallationCase>& param) {
      std::string name;
      for (char c : std::string(param.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

TEST_F(UninstallDefinitionFile, ALongNameKeepsOneBlankBeforeTheBannersEdge) {
  PrepareInstallation("", [](RunState& s) {
    s.settings.program.ProgramName = std::string(55, 'N');
    s.settings.program.ProgramVersionSuffix = " 1234";  // 60 characters together
  });
  EXPECT_THAT(Written(), HasSubstr("\r\n*For " + std::string(55, 'N') + " 1234 *\r\n"));
}

TEST_F(UninstallDefinitionFile, IsWrittenInTheAnsiCodePageWithTheBannerCountedInCharacters) {
  PrepareInstallation("", [](RunState& s) { s.settings.program.ProgramName = "Caf\u00e9"; });
  std::string file = Written();
  // "*For Café 1.0", blanks and "*": 64 characters, one byte each in code page 1252.
  std::string banner = "*For Caf\xe9 1.0" + std::string(50, ' ') + "*";
  EXPECT_THAT(file, HasSubstr("\r\n" + banner + "\r\n"));
  EXPECT_THAT(file, HasSubstr("\r\nNAME:Caf\xe9\r\n"));
}

TEST_F(UninstallDefinitionFile, ReplacesAHiddenReadOnlyFileOfTheSameName) {
  PrepareInstallation();
  std::string path = run.state.UninstallDefinitionPath;
  computer.AddFile(path, "old");
  ASSERT_TRUE(computer.files().SetAttributes(
      path, platform::attributes::Hidden | platform::attributes::ReadOnly));
  EXPECT_THAT(Written(), HasSubstr("NAME:Test App"));
  EXPECT_THAT(Transcript(), Not(HasSubstr(kUninstallFileErrorNotice)));
}

TEST_F(UninstallDefinitionFile, AFileThatCannotBeWrittenShowsTheNotice) {
  PrepareInstallation("", [](RunState& s) {
    s.UninstallDefinitionPath = "C:\\No Such Folder\\ZEBun.dat";
  });
  WriteUninstallDefinitionFile(run);
  EXPECT_THAT(Transcript(), HasSubstr(kUninstallFileErrorNotice));
}

}  // namespace
}  // namespace zeb::testing
