// Named mutexes on the simulated computer: a table of names (compared with
// case, as Windows does), their owners and handles. A mutex lives while a
// handle to it is open; the handles of a process that ends are closed.
// Tests can make another process hold a mutex, for ever or until a tick
// count.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/mutexes.h"

namespace zeb::sim {

class Computer;

class SimMutexes final : public platform::Mutexes {
 public:
  explicit SimMutexes(Computer& computer) : computer_(computer) {}

  platform::Result<platform::MutexCreation> CreateMutex(const std::string& name,
                                                        bool initialOwner) override;
  platform::Result<platform::MutexHandle> OpenMutex(const std::string& name,
                                                    std::uint32_t access) override;
  platform::Status ReleaseMutex(platform::MutexHandle mutex) override;
  platform::Status CloseMutex(platform::MutexHandle mutex) override;
  // A started program has already run to its end on this computer, so the
  // handle it is given is closed at once: only our handle is checked.
  platform::Status ShareMutexWith(platform::MutexHandle mutex,
                                  platform::ProcessHandle process) override;

  bool Exists(const std::string& name);
  void HoldElsewhere(const std::string& name, std::optional<std::uint64_t> releaseAtTick);
  void ReleaseElsewhere(const std::string& name);
  // Closes the handles of a process that ended and abandons what it owned.
  void ProcessEnded(std::uint32_t processId);
  void Clear();

 private:
  struct Mutex {
    std::uint32_t owner = 0;  // process id; 0 when nobody owns it
    int recursion = 0;
    int handles = 0;
    bool heldElsewhere = false;
    std::optional<std::uint64_t> releaseAtTick;
  };
  struct Handle {
    std::string key;
    std::uint32_t processId = 0;
  };
  // Lets go of the mutexes held elsewhere whose time has come.
  void Expire();
  platform::MutexHandle NewHandle(const std::string& key);
  void DropHandle(const std::string& key);

  Computer& computer_;
  std::map<std::string, Mutex> mutexes_;
  std::map<std::uint64_t, Handle> handles_;
  std::uint64_t nextHandle_ = 0x300;
  int unnamed_ = 0;
};

}  // namespace zeb::sim
