// The uninstall information on the simulated computer: the author's
// uninstall sections, the uninstall definition file's name, the Add/Remove
// Programs entry and the folders an upgrade carries over.
#include "engine/uninstall_information.h"
#include "engine/uninstaller_contract.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "registry_fixture.h"

namespace zeb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::RegistryRoot;
using platform::RegistryValue;

constexpr const char* kArpKey =
    "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\Test App 1.0";

class UninstallSections : public ::testing::Test, public RegistryFixture {};

TEST_F(UninstallSections, KeepTheAuthorsLinesWithTheDestinationPutIn) {
  RunState& state = Prepare(
      SectionText("UNINSTALLFILES", {"  <PROGRAMFOLDER>\\settings.ini  ", "", "C:\\Shared\\x.dat",
                                     "<SYSTEMFOLDER64BIT>\\a.dll"}) +
      SectionText("UNINSTALLREGISTRY",
                  {"DELETEKEY:HKEY_CURRENT_USER\\Software\\Co", "note SETKEYVALUE:K<VALUE>P<TO><PROGRAMFOLDER>",
                   "createkey:A deletekey:B", "no statement here"}) +
      SectionText("UNINSTALLRUNPROGRAMS", {"", " <PROGRAMFOLDER>\\cleanup.exe /quiet "}));
  std::string system = state.facts.SystemFolder;
  EXPECT_THAT(state.settings.uninstall.UninstallFilesList,
              ElementsAre(std::string(kProgramPath) + "\\settings.ini", "C:\\Shared\\x.dat",
                          system + "\\a.dll<64BIT>"));
  EXPECT_THAT(state.settings.uninstall.UninstallRegistryList,
              ElementsAre("DELETEKEY:HKEY_CURRENT_USER\\Software\\Co",
                          std::string("SETKEYVALUE:K<VALUE>P<TO>") + kProgramPath, "deletekey:B",
                          "createkey:A deletekey:B"));
  EXPECT_THAT(state.settings.uninstall.UninstallProgramsList,
              ElementsAre(std::string(kProgramPath) + "\\cleanup.exe /quiet"));
}

TEST_F(UninstallSections, RecursiveFileLinesEndTheRunWithError250) {
  EXPECT_EQ(ParseEnds(MinimalDefinition() +
                      SectionText("UNINSTALLFILES", {"<PROGRAMFOLDER>\\*.*<recursive>"})),
            0u);
  EXPECT_TRUE(Showed("ZEBset.dat error: You cannot use <RECURSIVE> in the <UNINSTALLFILES> section."))
      << Transcript();
}

// Each list holds its capacity; one entry more is the generic parser
// failure. A registry line naming two statements counts twice.
TEST(UninstallSectionCapacity, HoldsItsCapacityAndRefusesOneMore) {
  struct Case {
    const char* section;
    std::size_t capacity;
    std::function<std::string(std::size_t n)> line;
    std::size_t entriesPerLine;
  };
  const Case cases[] = {
      {"UNINSTALLFILES", 3500,
       [](std::size_t n) { return "<PROGRAMFOLDER>\\f" + std::to_string(n) + ".dat"; }, 1},
      {"UNINSTALLREGISTRY", 2500,
       [](std::size_t n) {
         return "CREATEKEY:Software\\A" + std::to_string(n) + " DELETEKEY:Software\\B";
       },
       2},
      {"UNINSTALLRUNPROGRAMS", 100,
       [](std::size_t n) { return "<PROGRAMFOLDER>\\p" + std::to_string(n) + ".exe"; }, 1},
  };
  for (const Case& c : cases) {
    for (std::size_t entries : {c.capacity, c.capacity + c.entriesPerLine}) {
      SCOPED_TRACE(std::string(c.section) + ", " + std::to_string(entries) + " entries");
      std::string text = MinimalDefinition() + "<" + c.section + ">\r\n";
      for (std::size_t n = 0; n < entries / c.entriesPerLine; ++n) text += c.line(n) + "\r\n";
      text += std::string("</") + c.section + ">\r\n";
      SettingsFixture setup;
      std::optional<std::uint32_t> ended = setup.ParseEnds(text);
      if (entries == c.capacity) {
        EXPECT_FALSE(ended.has_value()) << setup.Transcript();
        const RunState& state = setup.run.state;
        EXPECT_EQ(state.settings.uninstall.UninstallFilesList.size() +
                      state.settings.uninstall.UninstallRegistryList.size() +
                      state.settings.uninstall.UninstallProgramsList.size(),
                  c.capacity);
      } else {
        EXPECT_EQ(ended, 0u);
        EXPECT_TRUE(setup.Showed(kGenericParserNotice)) << setup.Transcript();
      }
    }
  }
}

class UninstallFileName : public ::testing::Test, public RegistryFixture {};

TEST_F(UninstallFileName, IsTheFirstNameNotTaken) {
  RunState& state = Prepare("");
  std::string folder = kProgramPath;
  ChooseUninstallFileName(run);
  EXPECT_EQ(state.UninstallDefinitionPath, folder + "\\ZEBun.dat");

  computer.AddFile(folder + "\\ZEBun.dat");
  ChooseUninstallFileName(run);
  EXPECT_EQ(state.UninstallDefinitionPath, folder + "\\ZEBun1.dat");

  for (int n = 1; n <= 999; ++n) computer.AddFile(folder + "\\ZEBun" + std::to_string(n) + ".dat");
  ChooseUninstallFileName(run);
  EXPECT_EQ(state.UninstallDefinitionPath, folder + "\\ZEBun999.dat");
}

class ArpEntry : public ::testing::Test, public RegistryFixture {
 public:
  using RegistryFixture::RegistryFixture;
  RunState& PrepareEntry(const std::function<void(RunState&)>& adjust = {}) {
    return Prepare("", [&](RunState& state) {
      state.UninstallerTarget = std::string(kProgramPath) + "\\" + state.UninstallerFileName;
      state.UninstallDefinitionPath = std::string(kProgramPath) + "\\ZEBun.dat";
      if (adjust) adjust(state);
    });
  }
  // The values of a key as the .reg export shows them, one a line (CR LF).
  std::string ExportedKey(const std::string& key) {
    std::string exported = computer.ExportRegistry();
    std::string header = "[" + key + "]";
    std::size_t at = exported.find(header);
    if (at == std::string::npos) return "<no key " + key + ">";
    std::size_t start = exported.find_first_not_of("\r\n", at + header.size());
    std::size_t end = exported.find("\r\n\r\n", start);
    if (end == std::string::npos) end = exported.find("\n\n", start);
    std::string block = exported.substr(start, end == std::string::npos ? end : end - start);
    std::string lines;  // the export's line ends as CR LF
    for (char c : block) {
      if (c == '\r') continue;
      if (c == '\n') lines += '\r';
      lines += c;
    }
    return lines + "\r\n";
  }
  static std::string RegText(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
      if (c == '\\' || c == '"') quoted += '\\';
      quoted += c;
    }
    return quoted + "\"";
  }
  std::optional<RegistryValue> Value(const char* name, RegistryRoot root = RegistryRoot::LocalMachine) {
    return computer.RegistryValueAt(root, kArpKey, name);
  }
};

TEST_F(ArpEntry, HoldsTheProgramsDetailsAndIsRecordedForRemoval) {
  RunState& state = PrepareEntry([](RunState& s) {
    s.settings.miscellaneous.ArpIcon = "<PROGRAMFOLDER>\\app.exe,0";
    s.settings.publisher.Publisher = "Co Ltd";
    s.settings.publisher.PublisherUrl = "http://www.co.test/";
    s.settings.publisher.SupportUrl = "WWW.co.test/help";
  });
  // 3,500 bytes in the program folder and 1,000 below it, and the
  // uninstaller's 100: 5 kilobytes once rounded up. A file the installation
  // did not copy does not count, and one it recorded twice counts once.
  std::string folder = kProgramPath;
  computer.AddFile(folder + "\\app.exe", std::string(2000, 'a'));
  computer.AddFile(folder + "\\lib.dll", std::string(1500, 'l'));
  computer.AddFile(folder + "\\docs\\read.txt", std::string(1000, 'r'));
  computer.AddFile(folder + "\\Uninstall-TestApp.exe", std::string(100, 'u'));
  computer.AddFile(folder + "\\user.dat", std::string(9000, 'x'));
  state.journal.InstalledFiles = {folder + "\\APP.exe", folder + "\\docs\\read.txt",
                                  folder + "\\lib.dll", folder + "\\app.exe"};
  WriteArpEntry(run);
  std::string uninstallString = UninstallStringCommand(folder + "\\Uninstall-TestApp.exe",
                                                       folder + "\\ZEBun.dat");
  EXPECT_EQ(
      ExportedKey("HKEY_LOCAL_"
                  "MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Test App 1.0"),
      DefinitionText(
          {"\"DisplayName\"=\"Test App 1.0\"", "\"UninstallString\"=" + RegText(uninstallString),
           "\"QuietUninstallString\"=" + RegText(uninstallString + " /AUTO /NS"),
           "\"DisplayVersion\"=\"1.0\"", "\"InstallLocation\"=" + RegText(folder),
           "\"EstimatedSize\"=dword:00000005", "\"DisplayIcon\"=" + RegText(folder + "\\app.exe,0"),
           "\"Publisher\"=\"Co Ltd\"", "\"URLInfoAbout\"=\"http://www.co.test/\"",
           "\"HelpLink\"=\"WWW.co.test/help\"", "\"NoModify\"=dword:00000001",
           "\"NoRepair\"=dword:00000001"}));
  EXPECT_THAT(state.journal.RegistryInverses,
              ElementsAre(std::string("DELETEKEY:HKEY_LOCAL_MACHINE\\") + kArpKey));
}

TEST_F(ArpEntry, LeavesOutWhatIsNotGivenOrNotAWebAddress) {
  PrepareEntry([](RunState& s) { s.settings.publisher.PublisherUrl = "ftp://co.test"; });
  WriteArpEntry(run);
  for (const char* name : {"DisplayIcon", "Publisher", "URLInfoAbout", "HelpLink"}) {
    EXPECT_FALSE(Value(name)) << name;
  }
  EXPECT_TRUE(Value("NoRepair"));
}

TEST_F(ArpEntry, HelpLinkFallsBackToThePublishersAddress) {
  PrepareEntry([](RunState& s) { s.settings.publisher.PublisherUrl = "www.co.test"; });
  WriteArpEntry(run);
  EXPECT_EQ(Value("HelpLink"), RegistryValue::String("www.co.test"));
}

TEST_F(ArpEntry, ACurrentUserInstallationWritesItUnderTheUser) {
  RunState& state = PrepareEntry([](RunState& s) {
    s.InstallScope = 2;
    s.ScopeRegistryRoot = RegistryRoot::CurrentUser;
  });
  WriteArpEntry(run);
  EXPECT_TRUE(Value("DisplayName", RegistryRoot::CurrentUser));
  EXPECT_FALSE(computer.RegistryKeyExists(RegistryRoot::LocalMachine, kArpKey));
  EXPECT_THAT(state.journal.RegistryInverses,
              ElementsAre(std::string("DELETEKEY:HKEY_CURRENT_USER\\") + kArpKey));
}

TEST_F(ArpEntry, APatchNamesTheProgramItUpdates) {
  PrepareEntry([](RunState& s) {
    s.InstallType = kPatch;
    s.settings.program.DeclaredInstallType = kPatch;
    s.FoundVersionName = "Big App 2";
  });
  WriteArpEntry(run);
  EXPECT_EQ(Value("DisplayName"), RegistryValue::String("Big App 2 - Update: Test App 1.0"));
}

TEST_F(ArpEntry, APackageWithoutUninstallerHasNoEntry) {
  RunState& state = PrepareEntry([](RunState& s) { s.UninstallerFileName.clear(); });
  WriteArpEntry(run);
  EXPECT_FALSE(computer.RegistryKeyExists(RegistryRoot::LocalMachine, kArpKey));
  EXPECT_THAT(state.journal.RegistryInverses, IsEmpty());
}

class ArpEntry64 : public ArpEntry {
 public:
  ArpEntry64() : ArpEntry(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64)) {}
};

TEST_F(ArpEntry64, A64BitInstallationWritesIntoThe64BitView) {
  PrepareEntry([](RunState& s) {
    s.facts.Is64BitWindows = true;
    s.settings.program.InstallAs64Bit = true;
  });
  WriteArpEntry(run);
  EXPECT_TRUE(Value("DisplayName"));
  EXPECT_FALSE(computer.RegistryKeyExists(
      RegistryRoot::LocalMachine,
      "SOFTWARE\\Wow6432Node\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\Test App 1.0"));
}

class CarriedFolders : public ::testing::Test, public RegistryFixture {
 public:
  std::string Temp(const std::string& name) { return run.state.facts.TempFolder + "\\" + name; }
};

TEST_F(CarriedFolders, TheEarlierInstallationsExistingCreatedFoldersAreAddedOnce) {
  RunState& state = Prepare("");
  computer.AddFolder("C:\\Old\\Data\\Cache");
  computer.AddFolder("C:\\Other");
  computer.AddFile(Temp("zebun-aff-1.dat"),
                   "<UNINSTALLFILES>\r\nC:\\Old\\a.txt\r\n--SETUPCREATEDFOLDERSFLAG--\r\n"
                   "  C:\\Old\\Data\\Cache  \r\nC:\\Old\\Data\r\nC:\\Gone\r\n</UNINSTALLFILES>\r\n"
                   "C:\\Other\r\n");
  computer.AddFile(Temp("zebun-aff-2.dat"),
                   "--SETUPCREATEDFOLDERSFLAG--\r\nC:\\Other\r\n</UNINSTALLFILES>\r\n");
  state.OldUninstallFileCount = 2;
  CollectCarriedFolders(run);
  EXPECT_EQ(computer.FileContents(Temp("zebun-cf.dat")),
            "C:\\Old\\Data\\Cache\r\nC:\\Old\\Data\r\nC:\\Other\r\n");
  EXPECT_FALSE(computer.FileContents(Temp("zebun-aff-1.dat")));
  EXPECT_FALSE(computer.FileContents(Temp("zebun-aff-2.dat")));
  EXPECT_EQ(state.OldUninstallFileCount, 0);

  state.journal.CreatedFolders = {"C:\\Old\\DATA", "D:\\New"};
  MergeCarriedFolders(run, "c:\\old\\data\\cache\\sub");
  EXPECT_THAT(state.journal.CreatedFolders,
              ElementsAre("C:\\Old\\DATA", "C:\\Old\\Data\\Cache", "D:\\New"));
  EXPECT_FALSE(computer.FileContents(Temp("zebun-cf.dat")));
  MergeCarriedFolders(run, "C:\\Other");
  EXPECT_EQ(state.journal.CreatedFolders.size(), 3u);
  EXPECT_THAT(LogEntries(),
              ElementsAre(" - Adding a folder to created folder list because it was a created "
                          "folder of the old version: C:\\Old\\Data\\Cache"));
}

}  // namespace
}  // namespace zeb::testing
