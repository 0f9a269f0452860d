// The simulated computer's file system as data: volumes (drives and network
// shares), each a tree of folders and files with their attributes, times,
// contents and short names. Policy (rights, faults, redirection, Windows'
// error rules) lives in SimFileSystem; this is only the store.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/result.h"
#include "platform/sim/case_folding.h"
#include "platform/sim/paths.h"
#include "platform/version_info.h"

namespace zeb::sim {

struct FileNode {
  std::string name;              // long name as written; empty for a volume root
  std::string shortName;         // 8.3 name; empty when the long name is one
  std::uint32_t attributes = 0;  // stored bits; folders carry Directory
  platform::FileTime created;
  platform::FileTime lastWritten;
  std::string contents;
  std::optional<platform::VersionInfo> versionInfo;  // set directly by a test
  bool inUse = false;  // another process holds it open (fault injection)
  std::map<std::string, std::unique_ptr<FileNode>, NameLess> children;

  bool IsFolder() const { return (attributes & platform::attributes::Directory) != 0; }
  // A child by its long or its short name.
  FileNode* Find(std::string_view childName) const;
  // Bytes of every file in the tree.
  std::uint64_t TreeSize() const;
  // Some file of the tree is in use.
  bool TreeInUse() const;
};

struct Volume {
  std::string root;  // "C:" or "\\server\share"
  platform::DriveType type = platform::DriveType::Fixed;
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
  bool readOnly = false;
  bool mediaPresent = true;
  bool forcedFull = false;  // every growth fails with DiskFull
  std::string label;
  std::string fileSystem;
  std::uint32_t serialNumber = 0;
  FileNode rootNode;

  // Accounts for a file growing or shrinking; DiskFull when it does not fit.
  platform::Status Resize(std::uint64_t oldSize, std::uint64_t newSize);
  void Free(std::uint64_t bytes);
};

// Where a path leads: its volume, the folder holding its last name and the
// entry itself (null when the last name does not exist yet).
struct Location {
  Volume* volume = nullptr;
  FileNode* parent = nullptr;  // null for a volume root
  FileNode* node = nullptr;
};

class FileStore {
 public:
  Volume& AddVolume(Volume volume);
  Volume* FindVolume(std::string_view root) const;
  // Drives in letter order, then shares.
  std::vector<Volume*> Volumes() const;

  // PathNotFound for an unknown drive or a missing folder on the way,
  // BadNetPath for an unknown share, NotReady for a drive without media.
  platform::Result<Location> Locate(const PathRef& path) const;

  // A new entry in `folder`, with its short name.
  FileNode& AddChild(FileNode& folder, std::string name, bool isFolder, platform::FileTime now);
  // Takes an entry out of its folder.
  std::unique_ptr<FileNode> Detach(FileNode& folder, const FileNode& child);
  // Puts an entry into a folder under a (new) name, with a new short name.
  FileNode& Attach(FileNode& folder, std::unique_ptr<FileNode> node, std::string name);

  // --- for setting a computer up: no rights, faults or space accounting.
  // Creates every missing folder of the path; throws std::invalid_argument
  // when the volume is unknown or a file is in the way.
  FileNode& EnsureFolder(const PathRef& path, platform::FileTime now);
  FileNode& PutFile(const PathRef& path, std::string bytes, platform::FileTime now);

 private:
  std::map<std::string, std::unique_ptr<Volume>, NameLess> volumes_;
};

}  // namespace zeb::sim
