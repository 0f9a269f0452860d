// Restarting the simulated Windows: the work Windows does at boot (pending
// renames, WinInit.ini on Windows 95, 98 and ME, RunOnce), and the end of
// every process.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/sim/computer.h"
#include "platform/sim/file_store.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_mutexes.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_registry.h"
#include "platform/sim/sim_system_info.h"

namespace zeb::sim {
namespace {

void ClearInUse(FileNode& node) {
  node.inUse = false;
  for (auto& [name, child] : node.children) ClearInUse(*child);
}

// The boot-time rename: the target (when given) is replaced by the source;
// without a target the source is deleted. Whatever cannot be found is
// passed over, as Windows does.
void ApplyRename(FileStore& store, const std::string& source, const std::string& target) {
  auto from = ParsePath(source, "C:\\");
  if (!from) return;
  auto src = store.Locate(*from);
  if (!src || src->node == nullptr || src->parent == nullptr) return;
  if (target.empty()) {
    if (src->node->IsFolder() && !src->node->children.empty()) return;
    src->volume->Free(src->node->contents.size());
    store.Detach(*src->parent, *src->node);
    return;
  }
  auto to = ParsePath(target, "C:\\");
  if (!to || to->IsRoot()) return;
  auto dst = store.Locate(*to);
  if (!dst || dst->parent == nullptr) return;
  std::string name = to->parts.back();
  if (dst->node != nullptr && dst->node != src->node) {
    // Named by its short name, the replaced entry passes its long name on
    // (NTFS "tunnelling").
    if (SameName(name, dst->node->shortName)) name = dst->node->name;
    dst->volume->Free(dst->node->TreeSize());
    store.Detach(*dst->parent, *dst->node);
  }
  auto node = store.Detach(*src->parent, *src->node);
  if (src->volume != dst->volume) {
    src->volume->Free(node->TreeSize());
    dst->volume->freeBytes -= std::min(dst->volume->freeBytes, node->TreeSize());
  }
  store.Attach(*dst->parent, std::move(node), name);
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

// The [Rename] section of WinInit.ini: "target=source" lines, "NUL" as the
// target of a deletion. Windows renames the file to WININIT.BAK afterwards.
void ProcessWinInit(FileStore& store, const std::string& windowsFolder, platform::FileTime now) {
  auto ini = ParsePath(windowsFolder + "\\WININIT.INI", {});
  if (!ini) return;
  auto where = store.Locate(*ini);
  if (!where || where->node == nullptr) return;
  std::string text = where->node->contents.substr(0, where->node->contents.find('\0'));
  bool inRename = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (line.starts_with('[')) {
      inRename = SameName(line, "[Rename]");
      continue;
    }
    std::size_t equals = line.find('=');
    if (!inRename || equals == std::string::npos) continue;
    std::string target = Trimmed(std::string_view(line).substr(0, equals));
    std::string source = Trimmed(std::string_view(line).substr(equals + 1));
    ApplyRename(store, source, SameName(target, "NUL") ? std::string() : target);
  }
  auto backup = ParsePath(windowsFolder + "\\WININIT.BAK", {});
  auto current = store.Locate(*ini);
  if (backup && current && current->node != nullptr) {
    ApplyRename(store, ini->Text(), backup->Text());
    auto renamed = store.Locate(*backup);
    if (renamed && renamed->node != nullptr) renamed->node->lastWritten = now;
  }
}

}  // namespace

void Computer::Restart() {
  ++restartCount_;
  files_->CloseAllFiles();
  mutexes_->Clear();
  processes_->Restart();
  FileStore& store = files_->store();
  for (Volume* volume : store.Volumes()) ClearInUse(volume->rootNode);

  for (const PendingRename& rename : files_->pendingRenames()) {
    ApplyRename(store, rename.source, rename.target);
  }
  files_->pendingRenames().clear();
  files_->RecordPendingRenames();
  if (!IsNt(profile_)) ProcessWinInit(store, layout_.windows, clock_->NowAsFileTime());

  // RunOnce: machine first, then the user; each value goes before it runs.
  std::vector<RegistryPath> keys = {
      {platform::RegistryRoot::LocalMachine,
       {"SOFTWARE", "Microsoft", "Windows", "CurrentVersion", "RunOnce"}},
      {platform::RegistryRoot::CurrentUser,
       {"Software", "Microsoft", "Windows", "CurrentVersion", "RunOnce"}}};
  if (profile_.is64Bit) {
    keys.insert(keys.begin() + 1,
                {platform::RegistryRoot::LocalMachine,
                 {"SOFTWARE", "Wow6432Node", "Microsoft", "Windows", "CurrentVersion", "RunOnce"}});
  }
  for (const RegistryPath& path : keys) {
    RegistryKey* key = registry_->store().Find(path);
    if (key == nullptr) continue;
    auto values = key->values;
    for (const auto& [name, value] : values) {
      key->RemoveValue(name);
      if (value.type != platform::RegistryValueType::String &&
          value.type != platform::RegistryValueType::ExpandString) {
        continue;
      }
      auto ran = processes_->Run(system_->Expand(value.data), {}, 1);
      static_cast<void>(ran);
    }
  }
}

}  // namespace zeb::sim
