// Install, then uninstall with "/AUTO": the computer's files and registry
// are as they were before, apart from what is left on purpose (shared
// system files).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "uninstall_fixture.h"
#include "uninstaller/uninstaller.h"
#include "../engine/engine_fixture.h"

namespace zeb::testing {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

struct RoundTripCase {
  const char* name;
  sim::WindowsVersion windows = sim::WindowsVersion::WindowsXP;
  sim::Bitness bitness = sim::Bitness::Bits32;
  std::string package = {};
  // Makes what the installation finds on the computer, before the snapshot.
  std::function<void(sim::Computer&)> prepare = {};
  std::function<void(RunState&)> adjust = {};
  // Text every line that may differ afterwards contains.
  std::vector<std::string> stays = {};
  // Files whose contents the uninstallation must give back (or leave).
  std::vector<std::pair<std::string, std::string>> contents = {};
  // Lines the uninstall definition file holds: what the case exercises.
  std::vector<std::string> recorded = {};
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase>, public UninstallFixture {
 protected:
  RoundTrip() : UninstallFixture(sim::MakeProfile(GetParam().windows, GetParam().bitness)) {}
};

const std::string kRegistryStatements = SectionText(
    "REGISTRY",
    {"DELETEVALUE:HKEY_LOCAL_MACHINE\\Software\\Old<VALUE>Gone",
     "DELETEKEY:HKEY_LOCAL_MACHINE\\Software\\Doomed",
     "CREATEKEY:HKEY_CURRENT_USER\\Software\\Co\\App\\Sub",
     "CREATEKEY:HKEY_CLASSES_ROOT\\.zeb",
     "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO><PROGRAMFOLDER>",
     "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App\\Sub<VALUE>Runs<TO>3<TYPE>DWORD",
     "SETKEYVALUE:HKEY_LOCAL_MACHINE\\Software\\Old<VALUE>Keep<TO>after",
     "SETKEYVALUE:HKEY_LOCAL_MACHINE\\Software\\Old<VALUE>Count<TO>9<TYPE>DWORD",
     "SETKEYVALUE:HKEY_CLASSES_ROOT\\.zeb<VALUE>(Default)<TO>ZebFile",
     "SETKEYVALUE:Software\\Old<VALUE>Expand<TO>%SystemRoot%\\zeb.exe"});

const std::string kLinks =
    SectionText("LINKS", {"<PROGRAMFOLDER>\\app.exe<LOCATION>PROGRAMSALL<NAME>App",
                          "<PROGRAMFOLDER>\\app.exe<LOCATION>DESKTOPUSER<NAME>Own",
                          "<PROGRAMFOLDER>\\app.exe<LOCATION>STARTUPUSER<NAME>App at start",
                          "www.example.com<LOCATION>DESKTOPUSER\\Tools<NAME>Site"});

// The keys and values the registry statements find (in the view the
// statements use: 32-bit keys of HKLM\SOFTWARE lie below Wow6432Node on
// 64-bit Windows).
void PrepareRegistry(sim::Computer& computer, const std::string& software) {
  computer.SetRegistryValue(RegistryRoot::LocalMachine, software + "\\Old", "Gone",
                            RegistryValue::String("before"));
  computer.SetRegistryValue(RegistryRoot::LocalMachine, software + "\\Old", "Keep",
                            RegistryValue::String("before"));
  computer.SetRegistryValue(RegistryRoot::LocalMachine, software + "\\Old", "Count",
                            RegistryValue::DWord(7));
  computer.AddRegistryKey(RegistryRoot::LocalMachine, software + "\\Doomed");
}

const RoundTripCase kCases[] = {
    {.name = "Plain", .package = Package({}, {"readme.txt<TO><PROGRAMFOLDER>\\readme.txt"})},
    {.name = "CurrentUser",
     .package = Package({}, {"readme.txt<TO><PROGRAMFOLDER>\\readme.txt"}),
     .adjust =
         [](RunState& state) {
           state.InstallScope = 2;
           state.ScopeRegistryRoot = RegistryRoot::CurrentUser;
         },
     // The entry's parent key, which the entry made, is one of Windows' own.
     .stays = {"CurrentVersion\\UNINSTALL]"}},
    {.name = "OverwrittenFiles",
     .package = Package({}, {"OVERWRITE:1", "shared.txt<TO>C:\\Data\\shared.txt",
                             "notes.txt<TO>C:\\Data\\More\\notes.txt"}),
     .prepare =
         [](sim::Computer& computer) {
           computer.AddFile("C:\\Data\\shared.txt", "the user's own shared text");
           computer.AddFile("C:\\Data\\More\\notes.txt", "the user's notes");
         },
     .contents = {{"C:\\Data\\shared.txt", "the user's own shared text"},
                  {"C:\\Data\\More\\notes.txt", "the user's notes"}},
     .recorded = {"OVFOLDERNUM:1"}},
    {.name = "SharedSystemFilesStay",
     .package = Package({}, {"shared.dll<TO>C:\\WINDOWS\\system32\\shared.dll",
                             "fresh.dll<TO>C:\\WINDOWS\\system32\\fresh.dll"}),
     .prepare =
         [](sim::Computer& computer) {
           const std::string system = computer.folders().system;
           computer.AddFile(system + "\\shared.dll", "old");
           computer.SetVersionInfo(system + "\\shared.dll", Version(1, 0, 0, 0));
         },
     .stays = {"\\shared.dll", "\\fresh.dll"},
     .contents = {{"C:\\WINDOWS\\system32\\shared.dll", "new shared.dll"}},
     .recorded = {"SFBFOLDERNUM:1"}},
    {.name = "RegistryStatements",
     .package = Package({}, {}, kRegistryStatements),
     .prepare = [](sim::Computer& computer) { PrepareRegistry(computer, "SOFTWARE"); },
     .recorded = {"CREATEKEY:HKEY_LOCAL_MACHINE\\Software\\Doomed",
                  "SETKEYVALUE:HKEY_LOCAL_MACHINE\\Software\\Old<VALUE>Gone<TO>before",
                  "SETKEYVALUE:HKEY_LOCAL_MACHINE\\Software\\Old<VALUE>Count<TO>7<TYPE>DWORD",
                  "DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\App\\Sub",
                  "DELETEVALUE:HKEY_CLASSES_ROOT\\.zeb<VALUE>"}},
    {.name = "RegistryOnWindows98",
     .windows = sim::WindowsVersion::Windows98,
     .package = Package({}, {}, kRegistryStatements),
     .prepare = [](sim::Computer& computer) { PrepareRegistry(computer, "SOFTWARE"); }},
    {.name = "CreatedFolderTrees",
     .package = Package(
         {}, {"readme.txt<TO><PROGRAMFOLDER>\\docs\\deep\\readme.txt",
              "data.txt<TO>C:\\Data\\Co\\App\\data.txt", "*.txt<TO><PROGRAMFOLDER>\\texts"}),
     .recorded = {"--SETUPCREATEDFOLDERSFLAG--", "C:\\Data\\Co\\App"}},
    {.name = "SixtyFourBitViews",
     .windows = sim::WindowsVersion::Windows7,
     .bitness = sim::Bitness::Bits64,
     .package = Package({"INSTALLAS64BIT:1"}, {"readme.txt<TO><PROGRAMFOLDER>\\readme.txt"},
                        kRegistryStatements),
     .prepare = [](sim::Computer& computer) { PrepareRegistry(computer, "SOFTWARE"); },
     .recorded = {"64BITMODE:1"}},
    {.name = "SixtyFourBitFilesThirtyTwoBitRegistry",
     .windows = sim::WindowsVersion::Windows7,
     .bitness = sim::Bitness::Bits64,
     .package = Package({"INSTALLAS64BIT:1", "PROCESSREGISTRYAS64BIT:0"},
                        {"readme.txt<TO><PROGRAMFOLDER>\\readme.txt"}, kRegistryStatements),
     .prepare = [](sim::Computer& computer) { PrepareRegistry(computer, "SOFTWARE\\Wow6432Node"); },
     .recorded = {"64BITMODE:2"}},
    // Links in both scopes and a web link, in folders made for them; a link
    // of the same name the user already had is neither replaced nor removed.
    {.name = "Links",
     .package = Package({}, {}, kLinks),
     .prepare =
         [](sim::Computer& computer) {
           computer.AddFile("C:\\Documents and Settings\\User\\Desktop\\Own.lnk", "the user's");
         },
     .contents = {{"C:\\Documents and Settings\\User\\Desktop\\Own.lnk", "the user's"}},
     .recorded =
         {"C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Test App 1.0\\App.lnk",
          "C:\\Documents and Settings\\User\\Desktop\\Tools\\Site.url",
          "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Test App 1.0"}},
    {.name = "LinksOnWindows7",
     .windows = sim::WindowsVersion::Windows7,
     .bitness = sim::Bitness::Bits64,
     .package = Package({}, {}, kLinks)},
    // An association over one the computer already had: the old type comes back.
    {.name = "FileTypeAssociations",
     .package = Package(
         {}, {},
         SectionText("MISCELLANEOUS", {"FILETYPEASSOCIATE:zeb<WITH><PROGRAMFOLDER>\\app.exe",
                                       "FILETYPEASSOCIATE:.txt<WITH><PROGRAMFOLDER>\\app.exe"})),
     .prepare =
         [](sim::Computer& computer) {
           computer.SetRegistryValue(RegistryRoot::ClassesRoot, ".txt", "",
                                     RegistryValue::String("txtfile"));
         },
     .recorded = {"SETKEYVALUE:HKEY_CLASSES_ROOT\\.txt<VALUE><TO>txtfile",
                  "DELETEKEY:HKEY_CLASSES_ROOT\\filezeb"}},
};

TEST_P(RoundTrip, LeavesTheComputerAsItWas) {
  const RoundTripCase& c = GetParam();
  computer.AddFile(SetupFolder() + "\\readme.txt", "read me");
  for (const char* name : {"shared.txt", "notes.txt", "data.txt"}) {
    computer.AddFile(SetupFolder() + "\\" + name, std::string("new ") + name);
  }
  for (const char* name : {"shared.dll", "fresh.dll"}) {
    computer.AddFile(SetupFolder() + "\\" + name, std::string("new ") + name);
    computer.SetVersionInfo(SetupFolder() + "\\" + name, Version(2, 0, 0, 0));
  }
  if (c.prepare) c.prepare(computer);
  Ready(c.package, c.adjust);
  ComputerSnapshot before = Snapshot(computer);
  ASSERT_TRUE(Install()) << Transcript() << computer.FileContents(run.state.LogFilePath).value_or("");
  ASSERT_FALSE(ChangedSince(before).empty());
  const std::string definition = computer.FileContents(DefinitionPath()).value_or("");
  for (const std::string& line : c.recorded) {
    EXPECT_NE(definition.find(line + "\r\n"), std::string::npos) << line << "\n" << definition;
  }

  EXPECT_EQ(Uninstall(), uninstaller::kExitSuccess);

  std::vector<std::string> changed = ChangedSince(before);
  std::erase_if(changed, [&](const std::string& line) {
    return std::any_of(c.stays.begin(), c.stays.end(),
                       [&](const std::string& part) { return line.find(part) != std::string::npos; });
  });
  EXPECT_THAT(changed, ::testing::IsEmpty());
  for (const auto& [path, text] : c.contents) EXPECT_EQ(computer.FileContents(path), text) << path;
  EXPECT_TRUE(computer.MessageBoxes().empty());
  EXPECT_FALSE(computer.MutexExists(uninstaller::kUninstallerMutex));
}

INSTANTIATE_TEST_SUITE_P(Installations, RoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zeb::testing
