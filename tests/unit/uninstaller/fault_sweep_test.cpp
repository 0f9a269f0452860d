// The fault sweep: an upgrade that makes every kind of change (files over
// existing ones, system files, registry statements of each kind, links,
// associations, the earlier version removed) runs through the whole setup
// program unattended, once per change it makes, with that change failing.
// An installation that failed leaves the computer as it found it; one that
// got through anyway is taken away by its own uninstaller as a clean one is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/engine_fixture.h"
#include "base/text_rules.h"
#include "core/run.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"
#include "setup_fixture.h"
#include "startup/start_up.h"
#include "uninstall_fixture.h"
#include "uninstaller/sim/sim_uninstaller.h"

namespace zeb::testing {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

constexpr const char* kFirstPackage = "C:\\Packages\\App 1.0";
constexpr const char* kPackage = "C:\\Packages\\App 1.1";
constexpr const char* kFolder = "C:\\Apps\\Test App";
constexpr const char* kArpKey = "\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";

// The text with Windows' line ends.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Version 1.0: a program, a settings file and a file 1.1 no longer has, a
// value and a link of its own.
const std::string kFirstVersion = WithCrLf(R"(<PROGRAMINFO>
NAME:Test App
VERSION:1.0
</PROGRAMINFO>
<INSTALL>
app.exe<TO><PROGRAMFOLDER>\app.exe
settings.ini<TO><PROGRAMFOLDER>\settings.ini
old.txt<TO><PROGRAMFOLDER>\old.txt
</INSTALL>
<REGISTRY>
SETKEYVALUE:HKEY_CURRENT_USER\Software\Co\App<VALUE>Version<TO>1.0
</REGISTRY>
<LINKS>
<PROGRAMFOLDER>\app.exe<LOCATION>DESKTOPUSER<NAME>App 1.0
</LINKS>
)");

// Version 1.1, the upgrade of 1.0, with every kind of change: files into a
// new subfolder, an older shared library the computer has (backed up,
// registered again) and a new one, files of the user's overwritten with
// backups, a file 1.0 installed carried over, registry statements of each
// kind, links in both scopes and a web link, and two associations (one over
// a type the computer has).
const std::string kUpgrade = WithCrLf(R"(<PROGRAMINFO>
NAME:Test App
VERSION:1.1
TYPE:APPWITHUPGRADE
UPGRADETHIS:Test App 1.0
</PROGRAMINFO>
<INSTALL>
app.exe<TO><PROGRAMFOLDER>\app.exe
guide.txt<TO><PROGRAMFOLDER>\help\guide.txt
shared.dll<TO><SYSTEMFOLDER>\shared.dll
fresh.dll<TO><SYSTEMFOLDER>\fresh.dll
OVERWRITE:1
shared.txt<TO>C:\Data\shared.txt
notes.txt<TO>C:\Data\More\notes.txt
</INSTALL>
<UPGRADEFILES>
settings.ini<TO>settings.ini
</UPGRADEFILES>
<REGISTRY>
DELETEVALUE:HKEY_LOCAL_MACHINE\Software\Old<VALUE>Gone
DELETEKEY:HKEY_LOCAL_MACHINE\Software\Doomed
CREATEKEY:HKEY_CURRENT_USER\Software\Co\App\Sub
SETKEYVALUE:HKEY_CURRENT_USER\Software\Co\App<VALUE>Path<TO><PROGRAMFOLDER>
SETKEYVALUE:HKEY_CURRENT_USER\Software\Co\App\Sub<VALUE>Runs<TO>3<TYPE>DWORD
SETKEYVALUE:HKEY_LOCAL_MACHINE\Software\Old<VALUE>Keep<TO>after
</REGISTRY>
<LINKS>
<PROGRAMFOLDER>\app.exe<LOCATION>PROGRAMSALL<NAME>App
<PROGRAMFOLDER>\app.exe<LOCATION>DESKTOPUSER<NAME>App
www.example.com<LOCATION>DESKTOPUSER\Tools<NAME>Site
</LINKS>
<MISCELLANEOUS>
FILETYPEASSOCIATE:zeb<WITH><PROGRAMFOLDER>\app.exe
FILETYPEASSOCIATE:.txt<WITH><PROGRAMFOLDER>\app.exe
</MISCELLANEOUS>
)");

std::string Digest(const std::string& contents) {
  char digest[24];
  std::snprintf(digest, sizeof digest, " #%016zx", std::hash<std::string>{}(contents));
  return digest;
}

// The whole computer as lines: every folder and file with its attributes and
// a digest of its contents (links are files too), and the registry in both
// views. The version the simulated computer keeps beside a file's bytes is
// left out: on Windows it is part of the bytes, and a copy made by reading
// and writing them keeps it there.
std::vector<std::string> StateOf(const sim::Computer& computer) {
  std::vector<std::string> lines;
  for (std::string line : SplitLines(computer.DescribeFiles())) {
    constexpr std::size_t kPathColumn = 17;  // after the attribute letters and the size
    if (line.size() > kPathColumn && line.back() != '\\') {
      std::string path = line.substr(kPathColumn);
      if (auto version = path.find("  version "); version != std::string::npos) {
        path.resize(version);
        line.resize(kPathColumn + version);
      }
      line += Digest(computer.FileContents(path).value_or(""));
    }
    lines.push_back(std::move(line));
  }
  for (std::string& line : SplitLines(computer.ExportRegistry())) {
    lines.push_back("reg " + std::move(line));
  }
  return lines;
}

// A computer with version 1.0 installed and the two package folders.
class SweptComputer {
 public:
  explicit SweptComputer(sim::Profile profile) : computer(std::move(profile)) {
    resources::LoadStringTable(computer);
    uninstaller::InstallSimUninstaller(computer);
    forms.SetAgent(user);
    computer.AddFile(std::string(kFirstPackage) + "\\ZEBset.dat", kFirstVersion);
    for (const char* name : {"app.exe", "settings.ini", "old.txt"}) {
      computer.AddFile(std::string(kFirstPackage) + "\\" + name, std::string(name) + " 1.0");
    }
    computer.AddFile(std::string(kPackage) + "\\ZEBset.dat", kUpgrade);
    for (const char* name : {"app.exe", "guide.txt", "shared.txt", "notes.txt"}) {
      computer.AddFile(std::string(kPackage) + "\\" + name, std::string(name) + " 1.1");
    }
    // The System folder the setup program sees: the 32-bit one on 64-bit Windows.
    const std::string system =
        computer.profile().is64Bit ? computer.folders().systemWow64 : computer.folders().system;
    for (const char* name : {"shared.dll", "fresh.dll"}) {
      computer.AddFile(std::string(kPackage) + "\\" + name, std::string(name) + " 2.0");
      computer.SetVersionInfo(std::string(kPackage) + "\\" + name, Version(2, 0, 0, 0));
    }
    computer.AddFile(system + "\\shared.dll", "shared.dll 1.0");
    computer.SetVersionInfo(system + "\\shared.dll", Version(1, 0, 0, 0));
    computer.AddFile("C:\\Data\\shared.txt", "the user's shared text");
    computer.AddFile("C:\\Data\\More\\notes.txt", "the user's notes");
    computer.SetRegistryValue(RegistryRoot::ClassesRoot, ".txt", "",
                              RegistryValue::String("txtfile"));
    const std::string software = Software();
    computer.SetRegistryValue(RegistryRoot::LocalMachine, software + "\\Old", "Gone",
                              RegistryValue::String("before"));
    computer.SetRegistryValue(RegistryRoot::LocalMachine, software + "\\Old", "Keep",
                              RegistryValue::String("before"));
    computer.AddRegistryKey(RegistryRoot::LocalMachine, software + "\\Doomed");
    for (const char* folder : {kFirstPackage, kPackage}) {
      const std::string program = std::string(folder) + "\\Setup.exe";
      computer.RegisterProgram(program, [this](sim::Computer& c, const std::string&) {
        Run run(c, forms);
        StartSetup(run);
        return 0u;
      });
    }
    pristine = StateOf(computer);

    EXPECT_EQ(RunSetup(kFirstPackage), 0u);
    computer.AddFile(std::string(kFolder) + "\\settings.ini", "the user's settings");
  }

  // The setup program of the package folder, unattended; its exit code.
  std::uint32_t RunSetup(const std::string& packageFolder) {
    const std::string program = packageFolder + "\\Setup.exe";
    auto process = computer.processes().StartProcess(
        "\"" + program + "\" /UNATTENDED /DIR=\"" + kFolder + "\"", packageFolder, 1);
    if (!process) return 0xFFFFFFFF;
    return computer.processes().GetExitCode(*process).value_or(0xFFFFFFFF);
  }

  // The program's own key of HKLM\SOFTWARE: the 32-bit view on 64-bit Windows.
  std::string Software() const {
    return computer.profile().is64Bit ? "SOFTWARE\\Wow6432Node" : "SOFTWARE";
  }
  bool Registered(const std::string& name) const {
    return computer.RegistryKeyExists(RegistryRoot::LocalMachine, Software() + kArpKey + name);
  }
  std::string UninstallCommand(const std::string& name) const {
    auto command = computer.RegistryValueAt(RegistryRoot::LocalMachine, Software() + kArpKey + name,
                                            "UninstallString");
    return command ? command->data : std::string();
  }

  // Runs the command line as Add/Remove Programs does; its exit code.
  std::uint32_t Uninstall(const std::string& command, const std::string& switches) {
    auto process = computer.processes().StartProcess(command + " " + switches, "", 1);
    return process ? computer.processes().GetExitCode(*process).value_or(0xFFFFFFFF) : 0xFFFFFFFF;
  }

  sim::Computer computer;
  toolkit::headless::HeadlessBackend forms;
  TestUser user{forms.script()};
  std::vector<std::string> pristine;  // before version 1.0
};

// What a run may add whichever way it went: the installation log, which is
// kept after a failure, and, in the temporary folder, the one-line reason an
// unattended run that stopped leaves for its caller. Windows 95, 98 and ME
// keep the restart work they did as WININIT.BAK.
bool LeftOnPurpose(const std::string& line) {
  if (!line.starts_with("+ ")) return false;
  const std::string upper = text::UpperCase(line);
  return upper.find("\\INSTALL LOG-TESTAPP.TXT #") != std::string::npos ||
         upper.find("\\TEMP\\ZEBRETURNERROR.DAT #") != std::string::npos ||
         upper.find("\\WININIT.BAK #") != std::string::npos;
}

// Shared system files are never taken back: neither a roll-back nor the
// uninstaller puts an earlier one back or removes a new one, and the backup
// of a replaced one stays beside the program for that reason. What may
// differ is that: a system file with the package's bytes in place of the
// earlier one or of none, and the backups.
void DropSharedSystemFiles(std::vector<std::string>& changed) {
  const auto isNew = [](const std::string& line, const std::string& name) {
    return line.starts_with("+ ") && line.find("\\" + name + " #") != std::string::npos &&
           line.ends_with(Digest(name + " 2.0"));
  };
  const bool replaced = std::ranges::any_of(
      changed, [&](const std::string& line) { return isNew(line, "shared.dll"); });
  std::erase_if(changed, [&](const std::string& line) {
    return line.find("\\SystemFileBackups\\") != std::string::npos || isNew(line, "shared.dll") ||
           isNew(line, "fresh.dll") ||
           (replaced && line.starts_with("- ") && line.find("\\shared.dll #") != std::string::npos);
  });
}

std::vector<std::string> Changes(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after) {
  std::vector<std::string> changed = Differences(before, after);
  std::erase_if(changed, LeftOnPurpose);
  return changed;
}

// A removal that itself fails leaves what it would have removed, and the
// folders above it that are therefore not empty: nothing undoes an undo.
// The calls name short paths, the snapshot long ones.
bool LeftByTheFailedRemoval(const sim::ChangeCall& call, sim::Computer& computer,
                            const std::string& line) {
  if (call.kind != "file deletion" && call.kind != "folder removal" && call.kind != "attributes") {
    return false;
  }
  std::string path = computer.files().GetLongPathName(call.target).value_or(call.target);
  for (;;) {
    if (line.ends_with(" " + path) || line.ends_with(" " + path + "\\") ||
        line.find(" " + path + " #") != std::string::npos) {
      return true;
    }
    const std::size_t cut = path.find_last_of('\\');
    if (cut == std::string::npos || cut <= 2) return false;
    path.resize(cut);
  }
}

// Fault points whose outcome the rules choose on purpose, found by the kind
// of call and a part of what it named; the lines they may leave contain
// `leaves` (every line when it is empty).
struct AllowedOutcome {
  const char* kind;
  const char* target;
  const char* leaves;
};

const AllowedOutcome kAllowed[] = {
    // The uninstall definition file cannot be written: the user is told the
    // program may not be removable and the installation finishes all the
    // same, so its uninstaller has nothing to work from.
    {"file write", "\\ZEBun", ""},
    // Only the last value of the Add/Remove Programs entry decides whether
    // the uninstaller is told to delete the entry's key.
    {"registry value write", "[NoRepair]", "reg "},
    // The earlier version's uninstall definition file could not be copied
    // aside: the upgrade goes on without knowing which folders that version
    // made, and the one above the program folder stays.
    {"file copy", "\\zebun-aff-", "D----"},
    // The earlier version's own uninstaller cannot take its entry away and
    // reports that it failed: the upgrade stops there, with the rest of
    // that version already gone and nothing to bring it back.
    {"registry key deletion", "\\Test App 1.0", ""},
};

const AllowedOutcome* AllowedFor(const sim::ChangeCall& call) {
  for (const AllowedOutcome& allowed : kAllowed) {
    if (call.kind == allowed.kind && call.target.find(allowed.target) != std::string::npos) {
      return &allowed;
    }
  }
  return nullptr;
}

struct SweptWindows {
  const char* name;
  sim::WindowsVersion version;
  sim::Bitness bitness;
};

void PrintTo(const SweptWindows& windows, std::ostream* out) { *out << windows.name; }

class FaultSweep : public ::testing::TestWithParam<SweptWindows> {
 protected:
  sim::Profile Profile() const { return sim::MakeProfile(GetParam().version, GetParam().bitness); }
};

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n    " + line;
  return text;
}

TEST_P(FaultSweep, EveryFailedChangeLeavesTheComputerAsItWas) {
  // The run without a fault: how many changes it makes, and what its
  // uninstaller leaves (after the restart that finishes what it could not).
  std::vector<std::string> undone;
  std::vector<sim::ChangeCall> calls;
  std::string uninstallCommand;
  {
    SweptComputer clean(Profile());
    ASSERT_TRUE(clean.Registered("Test App 1.0"));
    clean.computer.FailNthChange(0);
    ASSERT_EQ(clean.RunSetup(kPackage), 0u);
    calls = clean.computer.ChangeCalls();
    uninstallCommand = clean.UninstallCommand("Test App 1.1");
    ASSERT_FALSE(uninstallCommand.empty());
    clean.computer.Restart();
    ASSERT_EQ(clean.Uninstall(uninstallCommand, "/AUTO"), 0u);
    clean.computer.Restart();
    undone = StateOf(clean.computer);
    std::vector<std::string> left = Changes(clean.pristine, undone);
    DropSharedSystemFiles(left);
    EXPECT_THAT(left, ::testing::IsEmpty()) << "left by the upgrade and its uninstaller";
  }
  ASSERT_FALSE(calls.empty());

  // Once the earlier version is gone, a failure cannot bring it back: the
  // computer is then as its own uninstaller left it, with the files the
  // upgrade carries over back where they were.
  std::vector<std::string> withoutFirst;
  {
    SweptComputer first(Profile());
    ASSERT_EQ(first.Uninstall(first.UninstallCommand("Test App 1.0"), "/AUTO /NS"), 0u);
    first.computer.AddFile(std::string(kFolder) + "\\settings.ini", "the user's settings");
    first.computer.Restart();
    withoutFirst = StateOf(first.computer);
  }

  int faults = 0;
  int succeeded = 0;
  for (std::size_t k = 1; k <= calls.size(); ++k) {
    SweptComputer swept(Profile());
    swept.computer.Restart();
    const std::vector<std::string> before = StateOf(swept.computer);
    swept.computer.FailNthChange(static_cast<int>(k));
    const std::uint32_t exitCode = swept.RunSetup(kPackage);
    const std::vector<sim::ChangeCall> made = swept.computer.ChangeCalls();
    swept.computer.FailNthChange(0);
    ASSERT_LE(k, made.size());
    const sim::ChangeCall& failed = made[k - 1];
    std::string point = "change " + std::to_string(k) + " of " + std::to_string(calls.size()) +
                        ": " + failed.kind + " " + failed.target + " (exit code " +
                        std::to_string(exitCode) + ")";
    const AllowedOutcome* allowed = AllowedFor(failed);
    // The version that got in is taken away by its own uninstall command.
    std::string command = swept.UninstallCommand("Test App 1.1");
    if (command.empty()) command = uninstallCommand;

    std::vector<std::string> changed;
    swept.computer.Restart();
    if (exitCode == 0 || exitCode == 3010) {
      ++succeeded;
      const std::uint32_t uninstalled = swept.Uninstall(command, "/AUTO");
      swept.computer.Restart();
      point += ", uninstaller exit code " + std::to_string(uninstalled);
      changed = Changes(undone, StateOf(swept.computer));
    } else {
      const std::vector<std::string> after = StateOf(swept.computer);
      changed = Changes(before, after);
      std::vector<std::string> removed = Changes(withoutFirst, after);
      DropSharedSystemFiles(removed);
      if (removed.size() < changed.size()) changed = removed;
    }
    std::erase_if(changed, [&](const std::string& line) {
      return LeftByTheFailedRemoval(failed, swept.computer, line) ||
             (allowed != nullptr && line.find(allowed->leaves) != std::string::npos);
    });
    if (changed.empty()) continue;
    ADD_FAILURE() << point << Listed(changed);
    ++faults;
  }
  EXPECT_EQ(faults, 0) << calls.size() << " fault points, " << succeeded << " runs got through";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FaultSweep,
    ::testing::Values(
        SweptWindows{"Windows98", sim::WindowsVersion::Windows98, sim::Bitness::Bits32},
        SweptWindows{"WindowsXP", sim::WindowsVersion::WindowsXP, sim::Bitness::Bits32},
        SweptWindows{"Windows7x64", sim::WindowsVersion::Windows7, sim::Bitness::Bits64}),
    [](const ::testing::TestParamInfo<SweptWindows>& param) { return param.param.name; });

}  // namespace
}  // namespace zeb::testing
