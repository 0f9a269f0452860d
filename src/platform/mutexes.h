// Named mutexes shared with other processes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/processes.h"
#include "platform/result.h"

namespace zeb::platform {

enum class MutexHandle : std::uint64_t { Invalid = 0 };

struct MutexCreation {
  MutexHandle handle = MutexHandle::Invalid;
  bool alreadyExisted = false;  // ERROR_ALREADY_EXISTS: the handle is to the existing one
};

inline constexpr std::uint32_t MutexModifyState = 0x1;  // MUTEX_MODIFY_STATE
inline constexpr std::uint32_t Synchronize = 0x100000;  // SYNCHRONIZE

class Mutexes {
 public:
  virtual ~Mutexes() = default;

  virtual Result<MutexCreation> CreateMutex(const std::string& name, bool initialOwner) = 0;
  // FileNotFound when no mutex of that name exists.
  virtual Result<MutexHandle> OpenMutex(const std::string& name, std::uint32_t access) = 0;
  virtual Status ReleaseMutex(MutexHandle mutex) = 0;
  virtual Status CloseMutex(MutexHandle mutex) = 0;
  // Gives a started process a handle of its own to the mutex (DuplicateHandle
  // into it), so the mutex lives on until that process ends, even after every
  // handle of ours is closed. The process never needs to know the handle.
  virtual Status ShareMutexWith(MutexHandle mutex, ProcessHandle process) = 0;
};

}  // namespace zeb::platform
