// What the sweeps over an installation's changes share: two versions of a
// package that make every kind of change, a computer with the first of them
// installed (or none), and the whole computer as lines to compare.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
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

using platform::RegistryRoot;
using platform::RegistryValue;

inline constexpr const char* kFirstPackage = "C:\\Packages\\App 1.0";
inline constexpr const char* kPackage = "C:\\Packages\\App 1.1";
inline constexpr const char* kFolder = "C:\\Apps\\Test App";
inline constexpr const char* kArpKey = "\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";

// The text with Windows' line ends.
inline std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Version 1.0: a program, a settings file and a file 1.1 no longer has, a
// value and a link of its own.
inline const std::string kFirstVersion = WithCrLf(R"(<PROGRAMINFO>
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
inline const std::string kUpgrade = WithCrLf(R"(<PROGRAMINFO>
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

inline std::string Digest(const std::string& contents) {
  char digest[24];
  std::snprintf(digest, sizeof digest, " #%016zx", std::hash<std::string>{}(contents));
  return digest;
}

// The whole computer as lines: every folder and file with its attributes and
// a digest of its contents (links are files too), and the registry in both
// views. The version the simulated computer keeps beside a file's bytes is
// left out: on Windows it is part of the bytes, and a copy made by reading
// and writing them keeps it there.
inline std::vector<std::string> StateOf(const sim::Computer& computer) {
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

// A computer with version 1.0 installed (or, without `firstVersion`, with
// nothing of the program: version 1.1 is then a first installation) and the
// two package folders.
class SweptComputer {
 public:
  explicit SweptComputer(sim::Profile profile, bool firstVersion = true)
      : computer(std::move(profile)) {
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

    if (!firstVersion) return;
    EXPECT_EQ(RunSetup(kFirstPackage), 0u);
    computer.AddFile(std::string(kFolder) + "\\settings.ini", "the user's settings");
  }

  // The setup program of the package folder, unattended; its exit code.
  std::uint32_t RunSetup(const std::string& packageFolder) {
    return RunSetupWith(packageFolder, "/UNATTENDED /DIR=\"" + std::string(kFolder) + "\"");
  }

  // The setup program of the package folder with the switches; its exit code.
  std::uint32_t RunSetupWith(const std::string& packageFolder, const std::string& switches) {
    const std::string program = packageFolder + "\\Setup.exe";
    auto process =
        computer.processes().StartProcess("\"" + program + "\" " + switches, packageFolder, 1);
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
inline bool LeftOnPurpose(const std::string& line) {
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
inline void DropSharedSystemFiles(std::vector<std::string>& changed) {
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

inline std::vector<std::string> Changes(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after) {
  std::vector<std::string> changed = Differences(before, after);
  std::erase_if(changed, LeftOnPurpose);
  return changed;
}

struct SweptWindows {
  const char* name;
  sim::WindowsVersion version;
  sim::Bitness bitness;
};

inline void PrintTo(const SweptWindows& windows, std::ostream* out) { *out << windows.name; }

inline std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n    " + line;
  return text;
}

}  // namespace zeb::testing
