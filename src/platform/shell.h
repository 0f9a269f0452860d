// The shell: special folders, opening documents, finding the program that
// opens a file, change notification and shortcut (.lnk) files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace zeb::platform {

// ShowWindow commands, Windows' own values.
namespace show_command {
inline constexpr int Hide = 0;
inline constexpr int Normal = 1;
inline constexpr int Minimized = 2;
inline constexpr int Maximized = 3;
inline constexpr int MinimizedNoActivate = 7;
}  // namespace show_command

// SHChangeNotify's event and flag values, Windows' own.
namespace shell_change {
inline constexpr std::int32_t AssociationsChanged = 0x08000000;  // SHCNE_ASSOCCHANGED
inline constexpr std::uint32_t IdList = 0x0000;                  // SHCNF_IDLIST
}  // namespace shell_change

// What a shortcut file holds.
struct ShellLink {
  std::string target;
  std::string arguments;
  std::string workingFolder;
  std::string description;
  std::string iconPath;
  int iconIndex = 0;
  int showCommand = show_command::Normal;
  std::uint16_t hotkey = 0;
  friend bool operator==(const ShellLink&, const ShellLink&) = default;
};

class Shell {
 public:
  virtual ~Shell() = default;

  // The path of a special folder by its CSIDL number (SHGetSpecialFolderLocation
  // + SHGetPathFromIDList). FileNotFound when the shell knows no such folder
  // on this computer. A 32-bit program's answers: Program Files (0x26) and
  // Common Files (0x2B) are the x86 ones on 64-bit Windows.
  virtual Result<std::string> GetSpecialFolder(int csidl) = 0;

  // ShellExecute; the value is the instance number Windows returns (above 32
  // on success). Failure carries the error that number stands for.
  virtual Result<std::intptr_t> Execute(const std::string& verb, const std::string& file,
                                        const std::string& parameters,
                                        const std::string& folder, int showCommand) = 0;
  // ShellExecute through the desktop's own shell process, so that the
  // program runs with the signed-in user's ordinary rights even when this
  // program is elevated. `file` is a program or a document; NotSupported
  // (or another error) when the desktop shell cannot be asked.
  virtual Status ExecuteAsDesktopUser(const std::string& file, const std::string& parameters,
                                      const std::string& folder, int showCommand) = 0;
  // FindExecutable: the program that opens the file.
  virtual Result<std::string> FindExecutable(const std::string& file,
                                             const std::string& folder) = 0;
  // SHChangeNotify with paths (SHCNF_PATH) or without items (SHCNF_IDLIST, empty paths).
  virtual void ChangeNotify(std::int32_t eventId, std::uint32_t flags, const std::string& path1,
                            const std::string& path2) = 0;

  // Writes a shortcut file through the shell link object.
  virtual Status CreateShellLink(const std::string& linkPath, const ShellLink& link) = 0;
  virtual Result<ShellLink> ReadShellLink(const std::string& linkPath) = 0;
};

}  // namespace zeb::platform
