#include "platform/sim/environment.h"

namespace zeb::sim {

EnvironmentBlock StandardEnvironment(const Profile& profile, const FolderLayout& layout,
                                     const std::string& tempFolder) {
  EnvironmentBlock env;
  const std::string& windows = layout.windows;
  if (Is9x(profile.version)) {
    env["COMSPEC"] = windows + "\\COMMAND.COM";
    env["PATH"] = windows + ";" + windows + "\\COMMAND";
    env["PROMPT"] = "$p$g";
    env["TEMP"] = tempFolder;
    env["TMP"] = tempFolder;
    env["windir"] = windows;
    env["winbootdir"] = windows;
  } else {
    const bool nt6 = profile.version == WindowsVersion::Vista ||
                     profile.version == WindowsVersion::Server2008 ||
                     profile.version == WindowsVersion::Windows7;
    const bool nt4 = profile.version == WindowsVersion::WindowsNT4;
    env["ComSpec"] = layout.system + "\\cmd.exe";
    env["COMPUTERNAME"] = profile.computerName;
    env["HOMEDRIVE"] = "C:";
    env["HOMEPATH"] = layout.userProfile.substr(2);
    env["LOGONSERVER"] = "\\\\" + profile.computerName;
    env["NUMBER_OF_PROCESSORS"] = std::to_string(profile.processorMhz.size());
    env["OS"] = "Windows_NT";
    env["Path"] = layout.system + ";" + windows + ";" + layout.system + "\\Wbem";
    env["PATHEXT"] = ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH";
    env["PROCESSOR_ARCHITECTURE"] = "x86";
    env["PROCESSOR_IDENTIFIER"] = "x86 Family 6 Model 15 Stepping 11, GenuineIntel";
    env["PROCESSOR_LEVEL"] = "6";
    env["PROCESSOR_REVISION"] = "0f0b";
    env["SystemDrive"] = "C:";
    env["SystemRoot"] = windows;
    env["TEMP"] = tempFolder;
    env["TMP"] = tempFolder;
    env["USERDOMAIN"] = profile.computerName;
    env["USERNAME"] = profile.userName;
    env["USERPROFILE"] = layout.userProfile;
    env["windir"] = windows;
    if (!nt4) {
      env["ALLUSERSPROFILE"] = layout.allUsersProfile;
      env["APPDATA"] = nt6 ? layout.userProfile + "\\AppData\\Roaming"
                           : layout.userProfile + "\\Application Data";
      env["CommonProgramFiles"] = profile.is64Bit ? layout.commonFilesX86 : layout.commonFiles;
      env["ProgramFiles"] = profile.is64Bit ? layout.programFilesX86 : layout.programFiles;
    }
    if (nt6) {
      env["LOCALAPPDATA"] = layout.userProfile + "\\AppData\\Local";
      env["ProgramData"] = layout.allUsersProfile;
      env["PUBLIC"] = layout.publicProfile;
    }
    if (profile.is64Bit) {
      env["PROCESSOR_ARCHITEW6432"] = "AMD64";
      env["ProgramFiles(x86)"] = layout.programFilesX86;
      env["CommonProgramFiles(x86)"] = layout.commonFilesX86;
      if (profile.version == WindowsVersion::Windows7) {
        env["ProgramW6432"] = layout.programFiles;
        env["CommonProgramW6432"] = layout.commonFiles;
      }
    }
  }
  for (const auto& [name, value] : profile.environment) env[name] = value;
  return env;
}

}  // namespace zeb::sim
