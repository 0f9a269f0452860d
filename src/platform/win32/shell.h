// The shell of the real computer: special folders as the 32-bit program
// sees them, ShellExecute, FindExecutable, change notification and shortcut
// files through the shell link object.
#pragma once

#include "platform/shell.h"
#include "platform/win32/com.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealShell final : public platform::Shell {
 public:
  platform::Result<std::string> GetSpecialFolder(int csidl) override;
  platform::Result<std::intptr_t> Execute(const std::string& verb, const std::string& file,
                                          const std::string& parameters,
                                          const std::string& folder, int showCommand) override;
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
  ComApartment com_;
};

}  // namespace zeb::win32
