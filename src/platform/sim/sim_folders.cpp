// Folders, listings, the current folder and short and long names.
#include "platform/sim/case_folding.h"
#include "platform/sim/computer.h"
#include "platform/sim/short_names.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/wildcard.h"

namespace zeb::sim {

using platform::OsError;
using platform::Result;
using platform::Status;
namespace attr = platform::attributes;

namespace {

constexpr std::size_t kMaxFolderPath = 247;  // CreateDirectory leaves room for an 8.3 name

platform::DirectoryEntry EntryOf(const FileNode& node) {
  platform::DirectoryEntry entry;
  entry.name = node.name;
  entry.shortName = node.shortName;
  entry.attributes = node.attributes == 0 ? attr::Normal : node.attributes;
  entry.size = node.contents.size();
  entry.creationTime = node.created;
  entry.lastWriteTime = node.lastWritten;
  return entry;
}

}  // namespace

Status SimFileSystem::CreateFolder(const std::string& path) {
  if (auto due = Count(folderFault_); !due) return due;
  if (auto due = computer_.changeFaults().Count("folder creation", path); !due) return due;
  return MakeFolder(path);
}

Status SimFileSystem::MakeFolder(const std::string& path) {
  auto real = Resolve(path);
  if (!real) return real.error();
  if (!path.starts_with("\\\\?\\") && DecodeUtf8(real->Text()).size() > kMaxFolderPath) {
    return OsError::FilenameTooLong;
  }
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (real->IsRoot()) return OsError::AccessDenied;
  if (where->node != nullptr) return OsError::AlreadyExists;
  if (auto status = CheckChange(*where, *real, false); !status) return status;
  if (where->volume->forcedFull) return OsError::DiskFull;
  store_.AddChild(*where->parent, real->parts.back(), true, Now());
  return Status::Ok();
}

Result<std::string> SimFileSystem::CreatePrivateFolder(const std::string& parent,
                                                       bool /*administratorsOnly*/) {
  for (;;) {
    std::string path = parent + "\\ZEB-" + std::to_string(nextPrivateFolder_++);
    if (auto due = computer_.changeFaults().Count("folder creation", path); !due) {
      return due.error();
    }
    // Not one of the folder creations a test may make fail: those count
    // what the installation itself creates.
    Status made = MakeFolder(path);
    if (made) return path;
    if (made.error() != OsError::AlreadyExists) return made.error();
  }
}

Status SimFileSystem::RemoveFolder(const std::string& path) {
  if (auto due = computer_.changeFaults().Count("folder removal", path); !due) return due;
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (real->IsRoot()) return OsError::AccessDenied;
  FileNode& folder = *where->node;
  if (!folder.IsFolder()) return kDirectoryInvalid;
  if (auto status = CheckChange(*where, *real, false); !status) return status;
  if (!folder.children.empty()) return OsError::DirNotEmpty;
  if (folder.attributes & attr::ReadOnly) return OsError::AccessDenied;
  // A process's current folder cannot be removed.
  for (const ProcessContext& process : computer_.simProcesses().contexts()) {
    auto current = ParsePath(process.currentFolder, {});
    if (!current) continue;
    auto at = store_.Locate(*current);
    if (at && at->node == &folder) return OsError::SharingViolation;
  }
  store_.Detach(*where->parent, folder);
  return Status::Ok();
}

Result<std::vector<platform::DirectoryEntry>> SimFileSystem::FindFiles(const std::string& pattern) {
  std::vector<platform::DirectoryEntry> entries;
  if (EndsWithSeparator(pattern)) return entries;
  auto real = Resolve(pattern, true);
  if (!real) return real.error();
  if (real->IsRoot()) return entries;
  auto where = store_.Locate(real->Parent());
  if (!where) return where.error();
  if (where->node == nullptr || !where->node->IsFolder()) return OsError::PathNotFound;
  const std::string& name = real->parts.back();
  if (!HasWildcards(name)) {
    if (const FileNode* node = where->node->Find(name)) entries.push_back(EntryOf(*node));
    return entries;
  }
  for (const auto& [key, child] : where->node->children) {
    bool matches = MatchesPattern(child->name, name) ||
                   (!child->shortName.empty() && MatchesPattern(child->shortName, name));
    if (matches) entries.push_back(EntryOf(*child));
  }
  return entries;
}

std::string SimFileSystem::CurrentFolder() { return computer_.CurrentProcess().currentFolder; }

Status SimFileSystem::SetCurrentFolder(const std::string& path) {
  ProcessContext& process = computer_.simProcesses().current();
  auto typed = ParsePath(path, process.currentFolder, {false, IsNt()});
  if (!typed) return typed.error();
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (!where->node->IsFolder()) return kDirectoryInvalid;
  process.currentFolder = typed->Text();
  return Status::Ok();
}

// The path with each name in its short (or long) form. Names are kept as
// written unless the other form of that entry is wanted; the long-path
// prefix and a trailing backslash are kept.
Result<std::string> SimFileSystem::NameForm(const std::string& path, bool shortForm) {
  auto typed = ParsePath(path, computer_.CurrentProcess().currentFolder, {false, IsNt()});
  if (!typed) return typed.error();
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;

  std::vector<const FileNode*> chain;
  const FileNode* node = &where->volume->rootNode;
  for (const std::string& part : real->parts) {
    node = node->Find(part);
    chain.push_back(node);
  }
  std::vector<std::string> names = chain.size() == typed->parts.size() ? typed->parts : real->parts;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FileNode& entry = *chain[i];
    if (entry.shortName.empty()) continue;
    if (shortForm && !IsShortName(names[i])) names[i] = entry.shortName;
    if (!shortForm && SameName(names[i], entry.shortName)) names[i] = entry.name;
  }

  std::string text;
  if (path.starts_with("\\\\?\\") && typed->IsShare()) {
    text = "\\\\?\\UNC\\" + typed->volume.substr(2);
  } else if (path.starts_with("\\\\?\\")) {
    text = "\\\\?\\" + typed->volume;
  } else {
    text = typed->volume;
  }
  for (const std::string& name : names) text += "\\" + name;
  if (names.empty() || EndsWithSeparator(path)) text += "\\";
  return text;
}

Result<std::string> SimFileSystem::GetShortPathName(const std::string& path) {
  return NameForm(path, true);
}

Result<std::string> SimFileSystem::GetLongPathName(const std::string& path) {
  return NameForm(path, false);
}

}  // namespace zeb::sim
