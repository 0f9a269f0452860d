// Named mutexes shared with other processes.
#pragma once

#include "platform/mutexes.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealMutexes final : public platform::Mutexes {
 public:
  platform::Result<platform::MutexCreation> CreateMutex(const std::string& name,
                                                        bool initialOwner) override;
  platform::Result<platform::MutexHandle> OpenMutex(const std::string& name,
                                                    std::uint32_t access) override;
  platform::Status ReleaseMutex(platform::MutexHandle mutex) override;
  platform::Status CloseMutex(platform::MutexHandle mutex) override;
  platform::Status ShareMutexWith(platform::MutexHandle mutex,
                                  platform::ProcessHandle process) override;
};

}  // namespace zeb::win32
