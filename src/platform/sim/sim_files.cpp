// Paths, attributes, contents and open files of the simulated file system.
#include "platform/sim/sim_files.h"

#include <stdexcept>

#include "platform/sim/computer.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/special_folders.h"

namespace zeb::sim {

using platform::OsError;
using platform::Result;
using platform::Status;
namespace attr = platform::attributes;

namespace {

constexpr std::uint32_t kSettableAttributes =
    attr::ReadOnly | attr::Hidden | attr::System | attr::Archive | attr::Temporary |
    0x1000 /* offline */ | 0x2000 /* not content indexed */;

bool StartsWith(const PathRef& path, const PathRef& folder) {
  if (!SameName(path.volume, folder.volume) || path.parts.size() < folder.parts.size()) {
    return false;
  }
  for (std::size_t i = 0; i < folder.parts.size(); ++i) {
    if (!SameName(path.parts[i], folder.parts[i])) return false;
  }
  return true;
}

}  // namespace

SimFileSystem::SimFileSystem(Computer& computer) : computer_(computer) {
  const FolderLayout& layout = computer.folders();
  redirection_.system = layout.system;
  redirection_.systemWow64 = layout.systemWow64;
  redirection_.windows = layout.windows;
  WindowsVersion version = computer.profile().version;
  redirection_.hasSysnative = version == WindowsVersion::Vista ||
                              version == WindowsVersion::Server2008 ||
                              version == WindowsVersion::Windows7;

  std::vector<std::string> protectedFolders = {layout.windows, layout.programFiles,
                                               layout.programFilesX86};
  for (int id : {csidl::CommonStartMenu, csidl::CommonDesktopDirectory}) {
    if (auto folder = SpecialFolderOf(computer.profile(), layout, id)) {
      protectedFolders.push_back(*folder);
    }
  }
  for (const std::string& folder : protectedFolders) {
    if (folder.empty()) continue;
    if (auto path = ParsePath(folder, {})) protected_.push_back(*path);
  }
}

platform::FileTime SimFileSystem::Now() const { return computer_.simClock().NowAsFileTime(); }

bool SimFileSystem::IsNt() const { return sim::IsNt(computer_.profile()); }

Result<PathRef> SimFileSystem::Resolve(std::string_view path, bool wildcards) const {
  const ProcessContext& process = computer_.CurrentProcess();
  ParseOptions options{wildcards, IsNt()};
  auto parsed = ParsePath(path, process.currentFolder, options);
  if (!parsed || !computer_.profile().is64Bit || !process.redirectionEnabled) return parsed;
  std::string text = parsed->Text();
  std::string redirected = platform::RedirectPath(text, redirection_);
  if (redirected == text) return parsed;
  return ParsePath(redirected, process.currentFolder, options);
}

PathRef SimFileSystem::RealPath(std::string_view path) const {
  auto parsed = ParsePath(path, "C:\\");
  if (!parsed) throw std::invalid_argument("not a path: " + std::string(path));
  return *parsed;
}

std::string SimFileSystem::CanonicalText(const PathRef& path) const {
  PathRef canonical = path;
  const Volume* volume = store_.FindVolume(path.volume);
  if (volume == nullptr) return path.Text();
  canonical.volume = volume->root;
  const FileNode* node = &volume->rootNode;
  for (std::string& part : canonical.parts) {
    node = node->Find(part);
    if (node == nullptr) break;
    part = node->name;
  }
  return canonical.Text();
}

bool SimFileSystem::FileExistsForProgram(std::string_view path) const {
  auto real = Resolve(path);
  if (!real) return false;
  auto where = store_.Locate(*real);
  return where && where->node != nullptr && !where->node->IsFolder();
}

bool SimFileSystem::IsProtected(const PathRef& path, bool newFile) const {
  const Profile& profile = computer_.profile();
  if (!IsNt() || profile.isAdministrator || !profile.protectSystemFolders) return false;
  if (newFile && path.parts.size() == 1 && SameName(path.volume, "C:")) return true;
  for (const PathRef& folder : protected_) {
    if (StartsWith(path, folder)) return true;
  }
  return false;
}

Status SimFileSystem::CheckChange(const Location& where, const PathRef& path, bool newFile) const {
  if (where.volume->readOnly) return OsError::WriteProtect;
  if (IsProtected(path, newFile)) return OsError::AccessDenied;
  return Status::Ok();
}

bool SimFileSystem::IsOpen(const FileNode& node) const {
  for (const auto& [handle, open] : openFiles_) {
    if (open.node == &node) return true;
  }
  return false;
}

Status SimFileSystem::Count(CountedFault& fault) {
  if (fault.remaining <= 0) return Status::Ok();
  if (--fault.remaining > 0) return Status::Ok();
  return fault.error;
}

Result<std::uint32_t> SimFileSystem::GetAttributes(const std::string& path) {
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (EndsWithSeparator(path) && !where->node->IsFolder()) return OsError::InvalidName;
  std::uint32_t bits = where->node->attributes;
  return bits == 0 ? attr::Normal : bits;
}

Status SimFileSystem::SetAttributes(const std::string& path, std::uint32_t attributeBits) {
  if (auto due = computer_.changeFaults().Count("attributes", path); !due) return due;
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (auto status = CheckChange(*where, *real, false); !status) return status;
  FileNode& node = *where->node;
  node.attributes = (attributeBits & kSettableAttributes) | (node.IsFolder() ? attr::Directory : 0);
  return Status::Ok();
}

Result<std::string> SimFileSystem::ReadFile(const std::string& path) {
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (where->node->IsFolder()) return OsError::AccessDenied;
  return where->node->contents;
}

Result<Location> SimFileSystem::WriteContents(const PathRef& path, std::string_view bytes,
                                              bool append) {
  auto where = store_.Locate(path);
  if (!where) return where.error();
  if (path.IsRoot()) return OsError::AccessDenied;
  FileNode* node = where->node;
  if (node != nullptr && node->IsFolder()) return OsError::AccessDenied;
  if (auto status = CheckChange(*where, path, node == nullptr); !status) return status.error();
  std::uint64_t oldSize = 0;
  if (node != nullptr) {
    if (node->attributes & attr::ReadOnly) return OsError::AccessDenied;
    // CreateFile with CREATE_ALWAYS refuses hidden and system files.
    if (!append && (node->attributes & (attr::Hidden | attr::System))) {
      return OsError::AccessDenied;
    }
    if (IsBusy(*node)) return OsError::SharingViolation;
    oldSize = node->contents.size();
  }
  std::uint64_t newSize = append ? oldSize + bytes.size() : bytes.size();
  if (auto status = where->volume->Resize(oldSize, newSize); !status) return status.error();
  if (node == nullptr) {
    node = &store_.AddChild(*where->parent, path.parts.back(), false, Now());
  }
  if (append) {
    node->contents.append(bytes);
  } else {
    node->contents.assign(bytes);
  }
  node->versionInfo.reset();
  node->attributes |= attr::Archive;
  node->lastWritten = Now();
  where->node = node;
  return where;
}

Status SimFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  if (auto due = Count(writeFault_); !due) return due;
  if (auto due = computer_.changeFaults().Count("file write", path); !due) return due;
  auto real = Resolve(path);
  if (!real) return real.error();
  return WriteContents(*real, bytes, false).status();
}

// The simulated file is read and written whole: a read, then a write.
Status SimFileSystem::CopyContents(const std::string& source, const std::string& target) {
  Result<std::string> bytes = ReadFile(source);
  if (!bytes) return bytes.error();
  return WriteFile(target, *bytes);
}

Result<platform::FileHandle> SimFileSystem::OpenForWriting(const std::string& path,
                                                           platform::WriteMode mode) {
  if (auto due = computer_.changeFaults().Count("file open for writing", path); !due) {
    return due.error();
  }
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = WriteContents(*real, {}, mode == platform::WriteMode::Append);
  if (!where) return where.error();
  std::uint64_t handle = nextHandle_++;
  openFiles_[handle] = {where->volume, where->node, computer_.CurrentProcess().id};
  return static_cast<platform::FileHandle>(handle);
}

Status SimFileSystem::WriteToFile(platform::FileHandle file, std::string_view bytes) {
  auto it = openFiles_.find(static_cast<std::uint64_t>(file));
  if (it == openFiles_.end()) return OsError::InvalidHandle;
  // A process ended in the middle of a write leaves the first part of it.
  if (computer_.changeFaults().KillsNext()) {
    it->second.node->contents.append(bytes.substr(0, bytes.size() / 2));
  }
  if (auto due = computer_.changeFaults().Count("write to an open file", it->second.node->name);
      !due) {
    return due;
  }
  FileNode& node = *it->second.node;
  std::uint64_t size = node.contents.size();
  if (auto status = it->second.volume->Resize(size, size + bytes.size()); !status) return status;
  node.contents.append(bytes);
  node.lastWritten = Now();
  return Status::Ok();
}

Status SimFileSystem::FlushFile(platform::FileHandle file) {
  if (!openFiles_.contains(static_cast<std::uint64_t>(file))) return OsError::InvalidHandle;
  return Status::Ok();
}

Status SimFileSystem::CloseFile(platform::FileHandle file) {
  if (openFiles_.erase(static_cast<std::uint64_t>(file)) == 0) return OsError::InvalidHandle;
  return Status::Ok();
}

void SimFileSystem::CloseFilesOf(std::uint32_t processId) {
  std::erase_if(openFiles_,
                [processId](const auto& entry) { return entry.second.processId == processId; });
}

Status SimFileSystem::SetFileTimes(const std::string& path, platform::FileTime creation,
                                   platform::FileTime lastWrite) {
  if (auto due = computer_.changeFaults().Count("file times", path); !due) return due;
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (auto status = CheckChange(*where, *real, false); !status) return status;
  // A zero time leaves that time as it is.
  if (creation.ticks != 0) where->node->created = creation;
  if (lastWrite.ticks != 0) where->node->lastWritten = lastWrite;
  return Status::Ok();
}

}  // namespace zeb::sim
