// Copying, moving and deleting files, and renames left for the restart.
#include "platform/sim/computer.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_registry.h"

namespace zeb::sim {

using platform::OsError;
using platform::Status;
namespace attr = platform::attributes;

Status SimFileSystem::CopyFile(const std::string& source, const std::string& target,
                               bool failIfExists) {
  if (auto due = Count(copyFault_); !due) return due;
  if (auto due = computer_.changeFaults().Count("file copy", target); !due) return due;
  computer_.AdvanceTime(computer_.copyDuration());
  auto from = Resolve(source);
  if (!from) return from.error();
  auto to = Resolve(target);
  if (!to) return to.error();
  auto src = store_.Locate(*from);
  if (!src) return src.error();
  if (src->node == nullptr) return OsError::FileNotFound;
  if (src->node->IsFolder()) return OsError::AccessDenied;
  auto dst = store_.Locate(*to);
  if (!dst) return dst.error();
  if (to->IsRoot()) return OsError::AccessDenied;
  FileNode* existing = dst->node;
  if (auto status = CheckChange(*dst, *to, existing == nullptr); !status) return status;

  const FileNode& original = *src->node;
  std::uint32_t copied = (original.attributes & ~attr::Directory) | attr::Archive;
  std::uint64_t oldSize = 0;
  if (existing != nullptr) {
    if (existing->IsFolder()) return OsError::AccessDenied;
    if (failIfExists) return OsError::FileExists;
    if (existing == &original) return OsError::SharingViolation;
    if (existing->attributes & attr::ReadOnly) return OsError::AccessDenied;
    // Replacing a hidden or system file takes a source with the same bits.
    std::uint32_t special = attr::Hidden | attr::System;
    if ((existing->attributes & special & ~original.attributes) != 0) return OsError::AccessDenied;
    if (IsBusy(*existing)) return OsError::SharingViolation;
    oldSize = existing->contents.size();
  }
  if (auto status = dst->volume->Resize(oldSize, original.contents.size()); !status) {
    return status;
  }
  FileNode* copy = existing;
  if (copy == nullptr) copy = &store_.AddChild(*dst->parent, to->parts.back(), false, Now());
  copy->contents = original.contents;
  copy->versionInfo = original.versionInfo;
  copy->attributes = copied;
  copy->lastWritten = original.lastWritten;
  return Status::Ok();
}

Status SimFileSystem::MoveFile(const std::string& source, const std::string& target) {
  if (auto due = computer_.changeFaults().Count("rename", source + " -> " + target); !due) {
    return due;
  }
  auto from = Resolve(source);
  if (!from) return from.error();
  auto to = Resolve(target);
  if (!to) return to.error();
  auto src = store_.Locate(*from);
  if (!src) return src.error();
  if (src->node == nullptr) return OsError::FileNotFound;
  if (from->IsRoot() || to->IsRoot()) return OsError::AccessDenied;
  auto dst = store_.Locate(*to);
  if (!dst) return dst.error();
  if (dst->node != nullptr && dst->node != src->node) return OsError::AlreadyExists;
  FileNode& moving = *src->node;
  if (auto status = CheckChange(*src, *from, false); !status) return status;
  if (auto status = CheckChange(*dst, *to, !moving.IsFolder()); !status) return status;
  if (moving.TreeInUse() || IsOpen(moving)) return OsError::SharingViolation;

  if (src->volume == dst->volume) {
    // A folder cannot go into its own tree.
    if (moving.IsFolder() && to->parts.size() > from->parts.size()) {
      PathRef prefix = *to;
      prefix.parts.resize(from->parts.size());
      auto inside = store_.Locate(prefix);
      if (inside && inside->node == &moving) return OsError::AccessDenied;
    }
    auto node = store_.Detach(*src->parent, moving);
    store_.Attach(*dst->parent, std::move(node), to->parts.back());
    return Status::Ok();
  }

  // Another volume: files are copied and the source removed.
  if (moving.IsFolder()) return kNotSameDevice;
  if (auto status = dst->volume->Resize(0, moving.contents.size()); !status) return status;
  auto node = store_.Detach(*src->parent, moving);
  src->volume->Free(node->contents.size());
  store_.Attach(*dst->parent, std::move(node), to->parts.back());
  return Status::Ok();
}

Status SimFileSystem::DeleteFile(const std::string& path) {
  if (auto due = computer_.changeFaults().Count("file deletion", path); !due) return due;
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  FileNode& node = *where->node;
  if (node.IsFolder() || real->IsRoot()) return OsError::AccessDenied;
  if (auto status = CheckChange(*where, *real, false); !status) return status;
  if (node.attributes & attr::ReadOnly) return OsError::AccessDenied;
  if (IsBusy(node)) return OsError::SharingViolation;
  where->volume->Free(node.contents.size());
  store_.Detach(*where->parent, node);
  return Status::Ok();
}

Status SimFileSystem::MoveFileAtRestart(const std::string& source, const std::string& target) {
  if (auto due = computer_.changeFaults().Count("rename at restart", source + " -> " + target);
      !due) {
    return due;
  }
  if (!IsNt()) return OsError::CallNotImplemented;
  // The renames are kept in HKLM, which only administrators may change.
  if (!computer_.profile().isAdministrator) return OsError::AccessDenied;
  auto from = Resolve(source);
  if (!from) return from.error();
  PendingRename rename{from->Text(), {}};
  if (!target.empty()) {
    auto to = Resolve(target);
    if (!to) return to.error();
    rename.target = to->Text();
  }
  pendingRenames_.push_back(std::move(rename));
  RecordPendingRenames();
  return Status::Ok();
}

// Windows keeps the renames as the multi-string "PendingFileRenameOperations":
// pairs of "\??\" paths, an empty target for a deletion, a "!" before a
// target that may be replaced.
void SimFileSystem::RecordPendingRenames() {
  std::string data;
  for (const PendingRename& rename : pendingRenames_) {
    data += "\\??\\" + rename.source + '\0';
    data += rename.target.empty() ? std::string(1, '\0') : "!\\??\\" + rename.target + '\0';
  }
  RegistryPath key{platform::RegistryRoot::LocalMachine,
                   {"SYSTEM", "CurrentControlSet", "Control", "Session Manager"}};
  RegistryKey& sessionManager = computer_.simRegistry().store().Create(key);
  if (pendingRenames_.empty()) {
    sessionManager.RemoveValue("PendingFileRenameOperations");
  } else {
    sessionManager.SetValue("PendingFileRenameOperations",
                            {platform::RegistryValueType::MultiString, data, 0});
  }
}

}  // namespace zeb::sim
