#include <string>

#include "platform/sim/locale_table.h"
#include "platform/sim/seed.h"
#include "platform/sim/special_folders.h"

namespace zeb::sim {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

class KeyWriter {
 public:
  explicit KeyWriter(RegistryStore& store) : store_(store) {}

  RegistryKey& Key(RegistryRoot root, const std::string& path) {
    return store_.Create({root, SplitKeyPath(path)});
  }
  void Text(RegistryRoot root, const std::string& path, const std::string& name,
            const std::string& text) {
    Key(root, path).SetValue(name, RegistryValue::String(text));
  }
  void Expand(RegistryRoot root, const std::string& path, const std::string& name,
              const std::string& text) {
    Key(root, path).SetValue(name, RegistryValue::ExpandString(text));
  }
  void Number(RegistryRoot root, const std::string& path, const std::string& name,
              std::uint32_t number) {
    Key(root, path).SetValue(name, RegistryValue::DWord(number));
  }

 private:
  RegistryStore& store_;
};

constexpr RegistryRoot HKLM = RegistryRoot::LocalMachine;
constexpr RegistryRoot HKCU = RegistryRoot::CurrentUser;
constexpr RegistryRoot HKU = RegistryRoot::Users;

std::string Hex4(std::uint16_t language) { return LocaleText(language).substr(4); }

// Windows\CurrentVersion of one view: the Program Files folders it names and
// the keys installers use.
void CurrentVersion(KeyWriter& reg, const std::string& software, const std::string& programFiles,
                    const std::string& commonFiles) {
  const std::string key = software + "\\Microsoft\\Windows\\CurrentVersion";
  reg.Text(HKLM, key, "ProgramFilesDir", programFiles);
  reg.Text(HKLM, key, "CommonFilesDir", commonFiles);
  reg.Expand(HKLM, key, "DevicePath", "%SystemRoot%\\inf");
  for (const char* sub : {"App Paths", "Run", "RunOnce", "SharedDLLs", "Uninstall"}) {
    reg.Key(HKLM, key + "\\" + sub);
  }
}

void WindowsNtCurrentVersion(KeyWriter& reg, const std::string& software, const Profile& profile,
                             const FolderLayout& layout) {
  platform::OsVersion os = OsVersionOf(profile);
  const std::string key = software + "\\Microsoft\\Windows NT\\CurrentVersion";
  reg.Text(HKLM, key, "CurrentVersion", std::to_string(os.major) + "." + std::to_string(os.minor));
  reg.Text(HKLM, key, "CurrentBuildNumber", std::to_string(os.build));
  reg.Text(HKLM, key, "CurrentBuild", std::to_string(os.build));
  reg.Text(HKLM, key, "ProductName", "Microsoft " + VersionName(profile.version));
  if (!os.servicePackText.empty()) reg.Text(HKLM, key, "CSDVersion", os.servicePackText);
  reg.Text(HKLM, key, "SystemRoot", layout.windows);
  reg.Text(HKLM, key, "PathName", layout.windows);
  reg.Text(HKLM, key, "RegisteredOwner", profile.userName);
  reg.Text(HKLM, key, "RegisteredOrganization", "");
  reg.Text(HKLM, key, "CurrentType",
           profile.processorMhz.size() > 1 ? "Multiprocessor Free" : "Uniprocessor Free");
  reg.Number(HKLM, key, "InstallDate", 1262304000);  // 1 January 2010
  if (os.major >= 6) {
    reg.Text(HKLM, key, "EditionID", profile.productType == 3 ? "ServerStandard" : "Professional");
  }
}

void FileAssociations(KeyWriter& reg, const Profile& profile, const FolderLayout& layout) {
  const std::string classes = "SOFTWARE\\Classes\\";
  const bool nt = IsNt(profile);
  const std::string browser = (profile.is64Bit ? layout.programFilesX86 : layout.programFiles) +
                              "\\Internet Explorer\\iexplore.exe";
  reg.Text(HKLM, classes + ".txt", "", "txtfile");
  reg.Text(HKLM, classes + "txtfile", "", "Text Document");
  if (nt) {
    reg.Expand(HKLM, classes + "txtfile\\shell\\open\\command", "",
               "%SystemRoot%\\system32\\NOTEPAD.EXE %1");
  } else {
    reg.Text(HKLM, classes + "txtfile\\shell\\open\\command", "",
             layout.windows + "\\NOTEPAD.EXE %1");
  }
  for (const char* extension : {".htm", ".html"})
    reg.Text(HKLM, classes + extension, "", "htmlfile");
  reg.Text(HKLM, classes + "htmlfile", "", "HTML Document");
  reg.Text(HKLM, classes + "htmlfile\\shell\\open\\command", "", "\"" + browser + "\" \"%1\"");
  for (const char* protocol : {"http", "https"}) {
    std::string key = classes + protocol;
    reg.Text(HKLM, key, "", "URL:HyperText Transfer Protocol");
    reg.Text(HKLM, key, "URL Protocol", "");
    reg.Text(HKLM, key + "\\shell\\open\\command", "", "\"" + browser + "\" \"%1\"");
  }
  reg.Text(HKLM, classes + ".exe", "", "exefile");
  reg.Text(HKLM, classes + "exefile\\shell\\open\\command", "", "\"%1\" %*");
  reg.Text(HKLM, classes + ".dll", "", "dllfile");
  reg.Text(HKLM, classes + ".lnk", "", "lnkfile");
  reg.Text(HKLM, classes + ".url", "", "InternetShortcut");
  reg.Key(HKLM, classes + "CLSID");
}

void Processors(KeyWriter& reg, const Profile& profile) {
  const std::string base = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\";
  for (std::size_t n = 0; n < profile.processorMhz.size(); ++n) {
    std::string key = base + std::to_string(n);
    reg.Text(HKLM, key, "Identifier", "x86 Family 6 Model 15 Stepping 11");
    reg.Text(HKLM, key, "VendorIdentifier", "GenuineIntel");
    if (IsNt(profile)) {
      reg.Number(HKLM, key, "~MHz", profile.processorMhz[n]);
      reg.Text(HKLM, key, "ProcessorNameString", "Intel(R) Processor");
    }
  }
}

void International(KeyWriter& reg, RegistryRoot root, const std::string& base,
                   std::uint16_t language, const Profile& profile) {
  const LocaleFormats& formats = FormatsOf(language);
  const std::string key = base + "Control Panel\\International";
  reg.Text(root, key, "Locale", LocaleText(language));
  reg.Text(root, key, "sLanguage", formats.abbreviation);
  reg.Text(root, key, "sShortDate",
           profile.shortDateFormat.empty() ? formats.shortDate : profile.shortDateFormat);
  reg.Text(root, key, "sTimeFormat",
           profile.longTimeFormat.empty() ? formats.longTime : profile.longTimeFormat);
  reg.Text(root, key, "sDecimal",
           profile.decimalSeparator.empty() ? formats.decimal : profile.decimalSeparator);
  reg.Text(root, key, "s1159", formats.am);
  reg.Text(root, key, "s2359", formats.pm);
}

void ShellFolders(KeyWriter& reg, const Profile& profile, const FolderLayout& layout) {
  struct Entry {
    const char* name;
    int csidl;
  };
  const std::string key = "Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  for (Entry entry : {Entry{"Desktop", csidl::DesktopDirectory}, Entry{"Programs", csidl::Programs},
                      Entry{"Start Menu", csidl::StartMenu}, Entry{"Startup", csidl::Startup},
                      Entry{"Personal", csidl::Personal}, Entry{"Favorites", csidl::Favorites},
                      Entry{"AppData", csidl::AppData}, Entry{"Templates", csidl::Templates},
                      Entry{"Fonts", csidl::Fonts}, Entry{"Recent", csidl::Recent},
                      Entry{"SendTo", csidl::SendTo}}) {
    if (auto folder = SpecialFolderOf(profile, layout, entry.csidl)) {
      reg.Text(HKCU, "Software\\" + key, entry.name, *folder);
    }
  }
  for (Entry entry : {Entry{"Common Desktop", csidl::CommonDesktopDirectory},
                      Entry{"Common Programs", csidl::CommonPrograms},
                      Entry{"Common Start Menu", csidl::CommonStartMenu},
                      Entry{"Common Startup", csidl::CommonStartup},
                      Entry{"Common AppData", csidl::CommonAppData},
                      Entry{"Common Documents", csidl::CommonDocuments},
                      Entry{"Common Templates", csidl::CommonTemplates}}) {
    if (auto folder = SpecialFolderOf(profile, layout, entry.csidl)) {
      reg.Text(HKLM, "SOFTWARE\\" + key, entry.name, *folder);
    }
  }
}

}  // namespace

void SeedRegistry(RegistryStore& store, const Profile& profile, const FolderLayout& layout) {
  KeyWriter reg(store);
  const bool nt = IsNt(profile);
  const std::uint16_t userLanguage = EffectiveUserLanguage(profile);

  CurrentVersion(reg, "SOFTWARE", layout.programFiles, layout.commonFiles);
  if (!nt) {
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    platform::OsVersion os = OsVersionOf(profile);
    reg.Text(HKLM, key, "ProductName", "Microsoft " + VersionName(profile.version));
    reg.Text(HKLM, key, "Version", VersionName(profile.version));
    reg.Text(HKLM, key, "VersionNumber",
             std::to_string(os.major) + "." + std::to_string(os.minor / 10) +
                 std::to_string(os.minor % 10) + "." + std::to_string(os.build));
    reg.Text(HKLM, key, "SubVersionNumber", os.servicePackText);
    reg.Text(HKLM, key, "SystemRoot", layout.windows);
    reg.Text(HKLM, key, "RegisteredOwner", profile.userName);
  } else {
    WindowsNtCurrentVersion(reg, "SOFTWARE", profile, layout);
  }
  if (profile.is64Bit) {
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    reg.Text(HKLM, key, "ProgramFilesDir (x86)", layout.programFilesX86);
    reg.Text(HKLM, key, "CommonFilesDir (x86)", layout.commonFilesX86);
    if (profile.version == WindowsVersion::Windows7) {
      reg.Text(HKLM, key, "ProgramW6432Dir", layout.programFiles);
      reg.Text(HKLM, key, "CommonW6432Dir", layout.commonFiles);
    }
    CurrentVersion(reg, "SOFTWARE\\Wow6432Node", layout.programFilesX86, layout.commonFilesX86);
    WindowsNtCurrentVersion(reg, "SOFTWARE\\Wow6432Node", profile, layout);
  }
  FileAssociations(reg, profile, layout);
  Processors(reg, profile);
  ShellFolders(reg, profile, layout);

  const std::string control = "SYSTEM\\CurrentControlSet\\Control\\";
  reg.Key(HKLM, control + "Session Manager");
  reg.Text(HKLM, control + "Nls\\Language", "Default", Hex4(profile.systemLanguage));
  reg.Text(HKLM, control + "Nls\\Language", "InstallLanguage", Hex4(profile.systemLanguage));
  reg.Text(HKLM, control + "Nls\\CodePage", "ACP", std::to_string(EffectiveCodePage(profile)));
  reg.Text(HKLM, control + "ComputerName\\ComputerName", "ComputerName", profile.computerName);

  International(reg, HKCU, "", userLanguage, profile);
  International(reg, HKU, ".DEFAULT\\", profile.systemLanguage, profile);
  reg.Key(HKCU, "Control Panel\\Desktop");
  if (!nt)
    reg.Text(HKCU, "Control Panel\\Desktop", "ResourceLocale", LocaleText(profile.systemLanguage));
  for (const char* sub : {"Run", "RunOnce"}) {
    reg.Key(HKCU, std::string("Software\\Microsoft\\Windows\\CurrentVersion\\") + sub);
  }
  if (nt && profile.version != WindowsVersion::WindowsNT4) {
    reg.Key(HKCU, "Software\\Classes");
    std::string temp = layout.publicProfile.empty() ? "%USERPROFILE%\\Local Settings\\Temp"
                                                    : "%USERPROFILE%\\AppData\\Local\\Temp";
    reg.Expand(HKCU, "Environment", "TEMP", temp);
    reg.Expand(HKCU, "Environment", "TMP", temp);
  }
  reg.Key(RegistryRoot::CurrentConfig, "Software");
  reg.Key(RegistryRoot::CurrentConfig, "System");
}

}  // namespace zeb::sim
