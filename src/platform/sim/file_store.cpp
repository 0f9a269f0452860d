#include "platform/sim/file_store.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sim/short_names.h"

namespace zeb::sim {

using platform::OsError;
namespace attr = platform::attributes;

FileNode* FileNode::Find(std::string_view childName) const {
  auto it = children.find(childName);
  if (it != children.end()) return it->second.get();
  for (const auto& [key, child] : children) {
    if (!child->shortName.empty() && SameName(child->shortName, childName)) return child.get();
  }
  return nullptr;
}

std::uint64_t FileNode::TreeSize() const {
  std::uint64_t size = contents.size();
  for (const auto& [key, child] : children) size += child->TreeSize();
  return size;
}

bool FileNode::TreeInUse() const {
  if (inUse) return true;
  for (const auto& [key, child] : children) {
    if (child->TreeInUse()) return true;
  }
  return false;
}

void Volume::Free(std::uint64_t bytes) { freeBytes = std::min(totalBytes, freeBytes + bytes); }

platform::Status Volume::Resize(std::uint64_t oldSize, std::uint64_t newSize) {
  if (newSize <= oldSize) {
    Free(oldSize - newSize);
    return platform::Status::Ok();
  }
  std::uint64_t growth = newSize - oldSize;
  if (forcedFull || growth > freeBytes) return OsError::DiskFull;
  freeBytes -= growth;
  return platform::Status::Ok();
}

Volume& FileStore::AddVolume(Volume volume) {
  volume.rootNode.attributes = attr::Directory;
  auto owned = std::make_unique<Volume>(std::move(volume));
  Volume& added = *owned;
  volumes_[added.root] = std::move(owned);
  return added;
}

Volume* FileStore::FindVolume(std::string_view root) const {
  auto it = volumes_.find(root);
  return it == volumes_.end() ? nullptr : it->second.get();
}

std::vector<Volume*> FileStore::Volumes() const {
  std::vector<Volume*> drives;
  std::vector<Volume*> shares;
  for (const auto& [root, volume] : volumes_) {
    (root.starts_with("\\\\") ? shares : drives).push_back(volume.get());
  }
  drives.insert(drives.end(), shares.begin(), shares.end());
  return drives;
}

platform::Result<Location> FileStore::Locate(const PathRef& path) const {
  Volume* volume = FindVolume(path.volume);
  if (volume == nullptr) return path.IsShare() ? OsError::BadNetPath : OsError::PathNotFound;
  if (!volume->mediaPresent) return OsError::NotReady;
  Location location{volume, nullptr, &volume->rootNode};
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    if (!location.node->IsFolder()) return OsError::PathNotFound;
    FileNode* child = location.node->Find(path.parts[i]);
    if (child == nullptr && i + 1 < path.parts.size()) return OsError::PathNotFound;
    location.parent = location.node;
    location.node = child;
  }
  return location;
}

FileNode& FileStore::AddChild(FileNode& folder, std::string name, bool isFolder,
                              platform::FileTime now) {
  auto node = std::make_unique<FileNode>();
  node->attributes = isFolder ? attr::Directory : attr::Archive;
  node->created = now;
  node->lastWritten = now;
  return Attach(folder, std::move(node), std::move(name));
}

std::unique_ptr<FileNode> FileStore::Detach(FileNode& folder, const FileNode& child) {
  auto it = folder.children.find(child.name);
  if (it == folder.children.end()) return nullptr;
  std::unique_ptr<FileNode> node = std::move(it->second);
  folder.children.erase(it);
  return node;
}

FileNode& FileStore::Attach(FileNode& folder, std::unique_ptr<FileNode> node, std::string name) {
  node->name = std::move(name);
  node->shortName.clear();
  if (!IsShortName(node->name)) {
    node->shortName = MakeShortName(node->name, [&folder](std::string_view candidate) {
      return folder.Find(candidate) != nullptr;
    });
  }
  FileNode& attached = *node;
  folder.children[attached.name] = std::move(node);
  return attached;
}

FileNode& FileStore::EnsureFolder(const PathRef& path, platform::FileTime now) {
  Volume* volume = FindVolume(path.volume);
  if (volume == nullptr) throw std::invalid_argument("no volume " + path.volume);
  FileNode* node = &volume->rootNode;
  for (const std::string& part : path.parts) {
    FileNode* child = node->Find(part);
    if (child == nullptr) child = &AddChild(*node, part, true, now);
    if (!child->IsFolder()) throw std::invalid_argument("a file is in the way: " + path.Text());
    node = child;
  }
  return *node;
}

FileNode& FileStore::PutFile(const PathRef& path, std::string bytes, platform::FileTime now) {
  if (path.IsRoot()) throw std::invalid_argument("not a file path: " + path.Text());
  FileNode& folder = EnsureFolder(path.Parent(), now);
  FileNode* node = folder.Find(path.parts.back());
  if (node == nullptr) node = &AddChild(folder, path.parts.back(), false, now);
  if (node->IsFolder()) throw std::invalid_argument("a folder is in the way: " + path.Text());
  node->contents = std::move(bytes);
  node->versionInfo.reset();
  node->lastWritten = now;
  return *node;
}

}  // namespace zeb::sim
