// The shell of the simulated computer: special folders by CSIDL (see
// special_folders.h), ShellExecute and FindExecutable through the file
// associations of HKEY_CLASSES_ROOT, change notifications (recorded) and
// shortcut files (see shell_link_text.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sim/records.h"

namespace zeb::sim {

class Computer;

class SimShell final : public platform::Shell {
 public:
  explicit SimShell(Computer& computer) : computer_(computer) {}

  platform::Result<std::string> GetSpecialFolder(int csidl) override;
  platform::Result<std::intptr_t> Execute(const std::string& verb, const std::string& file,
                                          const std::string& parameters, const std::string& folder,
                                          int showCommand) override;
  platform::Status ExecuteAsDesktopUser(const std::string& file, const std::string& parameters,
                                        const std::string& folder, int showCommand) override;
  platform::Result<std::string> FindExecutable(const std::string& file,
                                               const std::string& folder) override;
  void ChangeNotify(std::int32_t eventId, std::uint32_t flags, const std::string& path1,
                    const std::string& path2) override;
  platform::Status CreateShellLink(const std::string& linkPath,
                                   const platform::ShellLink& link) override;
  platform::Result<platform::ShellLink> ReadShellLink(const std::string& linkPath) override;

 private:
  friend class Computer;
  // The command a verb of a file-type or protocol key runs, with the
  // environment variables expanded; nothing without an association.
  std::optional<std::string> AssociatedCommand(const std::string& typeKey,
                                               const std::string& verb) const;
  // The command that opens `file` (a path or an address) with the verb.
  platform::Result<std::string> CommandFor(const std::string& verb, const std::string& file,
                                           const std::string& parameters,
                                           const std::string& folder) const;

  Computer& computer_;
  std::vector<ShellExecution> executions_;
  std::vector<ShellNotification> notifications_;
};

}  // namespace zeb::sim
