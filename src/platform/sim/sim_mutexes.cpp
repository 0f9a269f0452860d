#include "platform/sim/sim_mutexes.h"

#include <string_view>

#include "platform/sim/computer.h"
#include "platform/sim/sim_clock.h"

namespace zeb::sim {

namespace {

constexpr std::uint32_t kAnotherProcess = 0xFFFFFFFF;

// The object a name stands for. "Local\" names the session's own
// namespace, where names without a prefix live too; "Global\" names the
// one shared by every session. Any other backslash is a folder that does
// not exist.
platform::Result<std::string> ObjectName(const std::string& name) {
  constexpr std::string_view kLocal = "Local\\", kGlobal = "Global\\";
  std::string_view rest = name;
  if (rest.starts_with(kLocal)) {
    rest.remove_prefix(kLocal.size());
  } else if (rest.starts_with(kGlobal)) {
    if (rest.find('\\', kGlobal.size()) != std::string_view::npos)
      return platform::OsError::PathNotFound;
    return name;
  }
  if (rest.find('\\') != std::string_view::npos) return platform::OsError::PathNotFound;
  return std::string(rest);
}

}  // namespace

using platform::MutexHandle;
using platform::OsError;
using platform::Status;

void SimMutexes::Expire() {
  std::uint64_t now = computer_.simClock().ticks();
  for (auto it = mutexes_.begin(); it != mutexes_.end();) {
    Mutex& mutex = it->second;
    if (mutex.heldElsewhere && mutex.releaseAtTick && *mutex.releaseAtTick <= now) {
      mutex.heldElsewhere = false;
      mutex.releaseAtTick.reset();
      if (--mutex.handles == 0) {
        it = mutexes_.erase(it);
        continue;
      }
      if (mutex.owner == kAnotherProcess) {
        mutex.owner = 0;
        mutex.recursion = 0;
      }
    }
    ++it;
  }
}

MutexHandle SimMutexes::NewHandle(const std::string& key) {
  std::uint64_t handle = nextHandle_;
  nextHandle_ += 4;
  handles_[handle] = {key, computer_.CurrentProcess().id};
  ++mutexes_[key].handles;
  return static_cast<MutexHandle>(handle);
}

void SimMutexes::DropHandle(const std::string& key) {
  auto it = mutexes_.find(key);
  if (it != mutexes_.end() && --it->second.handles <= 0) mutexes_.erase(it);
}

platform::Result<platform::MutexCreation> SimMutexes::CreateMutex(const std::string& name,
                                                                  bool initialOwner) {
  Expire();
  auto object = ObjectName(name);
  if (!object) return object.error();
  std::string key = name.empty() ? "\x01unnamed " + std::to_string(++unnamed_) : *object;
  bool existed = mutexes_.contains(key);
  MutexHandle handle = NewHandle(key);
  if (!existed && initialOwner) {
    // The initial owner is granted only to the one that creates it.
    mutexes_[key].owner = computer_.CurrentProcess().id;
    mutexes_[key].recursion = 1;
  }
  return platform::MutexCreation{handle, existed};
}

platform::Result<MutexHandle> SimMutexes::OpenMutex(const std::string& name,
                                                    std::uint32_t /*access*/) {
  Expire();
  if (name.empty()) return OsError::InvalidParameter;
  auto object = ObjectName(name);
  if (!object) return object.error();
  if (!mutexes_.contains(*object)) return OsError::FileNotFound;
  return NewHandle(*object);
}

Status SimMutexes::ReleaseMutex(MutexHandle mutex) {
  auto handle = handles_.find(static_cast<std::uint64_t>(mutex));
  if (handle == handles_.end()) return OsError::InvalidHandle;
  Mutex& object = mutexes_[handle->second.key];
  if (object.owner != computer_.CurrentProcess().id) return kNotOwner;
  if (--object.recursion == 0) object.owner = 0;
  return Status::Ok();
}

Status SimMutexes::CloseMutex(MutexHandle mutex) {
  auto handle = handles_.find(static_cast<std::uint64_t>(mutex));
  if (handle == handles_.end()) return OsError::InvalidHandle;
  std::string key = handle->second.key;
  handles_.erase(handle);
  DropHandle(key);
  return Status::Ok();
}

Status SimMutexes::ShareMutexWith(MutexHandle mutex, platform::ProcessHandle /*process*/) {
  if (!handles_.contains(static_cast<std::uint64_t>(mutex))) return OsError::InvalidHandle;
  return Status::Ok();
}

bool SimMutexes::Exists(const std::string& name) {
  Expire();
  auto object = ObjectName(name);
  return object && mutexes_.contains(*object);
}

void SimMutexes::HoldElsewhere(const std::string& name,
                               std::optional<std::uint64_t> releaseAtTick) {
  Mutex& mutex = mutexes_[ObjectName(name).value_or(name)];
  if (!mutex.heldElsewhere) ++mutex.handles;
  mutex.heldElsewhere = true;
  mutex.releaseAtTick = releaseAtTick;
  if (mutex.owner == 0) {
    mutex.owner = kAnotherProcess;
    mutex.recursion = 1;
  }
}

void SimMutexes::ReleaseElsewhere(const std::string& name) {
  auto it = mutexes_.find(ObjectName(name).value_or(name));
  if (it == mutexes_.end() || !it->second.heldElsewhere) return;
  it->second.releaseAtTick = 0;
  Expire();
}

void SimMutexes::ProcessEnded(std::uint32_t processId) {
  for (auto it = handles_.begin(); it != handles_.end();) {
    if (it->second.processId == processId) {
      std::string key = it->second.key;
      it = handles_.erase(it);
      DropHandle(key);
    } else {
      ++it;
    }
  }
  for (auto& [key, mutex] : mutexes_) {
    if (mutex.owner == processId) {
      mutex.owner = 0;
      mutex.recursion = 0;
    }
  }
}

void SimMutexes::Clear() {
  mutexes_.clear();
  handles_.clear();
}

}  // namespace zeb::sim
