// The registry of the real computer. An access mask without a view bit
// opens the 32-bit view, as it does for the 32-bit program.
#pragma once

#include "platform/registry.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealRegistry final : public platform::Registry {
 public:
  platform::Status OpenKey(platform::RegistryRoot root, const std::string& subKey,
                           std::uint32_t access) override;
  platform::Status CreateKey(platform::RegistryRoot root, const std::string& subKey,
                             std::uint32_t access) override;
  platform::Result<platform::RegistryValue> ReadValue(platform::RegistryRoot root,
                                                      const std::string& subKey,
                                                      const std::string& name,
                                                      std::uint32_t access) override;
  platform::Status WriteValue(platform::RegistryRoot root, const std::string& subKey,
                              const std::string& name, const platform::RegistryValue& value,
                              std::uint32_t access) override;
  platform::Status DeleteValue(platform::RegistryRoot root, const std::string& subKey,
                               const std::string& name, std::uint32_t access) override;
  platform::Status DeleteKey(platform::RegistryRoot root, const std::string& subKey,
                             std::uint32_t access) override;
  platform::Result<std::vector<std::string>> ListSubKeys(platform::RegistryRoot root,
                                                         const std::string& subKey,
                                                         std::uint32_t access) override;
  platform::Result<std::vector<std::string>> ListValueNames(platform::RegistryRoot root,
                                                            const std::string& subKey,
                                                            std::uint32_t access) override;
};

}  // namespace zeb::win32
