// The simulated computer's files and folders: Windows' rules over the
// FileStore. Implemented in sim_files.cpp (paths, attributes, contents,
// open files), sim_file_changes.cpp (copy, move, delete, restart-time
// renames), sim_folders.cpp (folders, listings, names) and sim_drives.cpp
// (drives, the system's folders, redirection, version resources).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/redirection.h"
#include "platform/sim/file_store.h"
#include "platform/sim/paths.h"
#include "platform/sim/records.h"

namespace zeb::sim {

class Computer;

class SimFileSystem final : public platform::FileSystem {
 public:
  explicit SimFileSystem(Computer& computer);

  platform::Result<std::uint32_t> GetAttributes(const std::string& path) override;
  platform::Status SetAttributes(const std::string& path, std::uint32_t attributeBits) override;
  platform::Result<std::vector<platform::DirectoryEntry>> FindFiles(
      const std::string& pattern) override;
  platform::Result<std::string> ReadFile(const std::string& path) override;
  platform::Status WriteFile(const std::string& path, std::string_view bytes) override;
  platform::Status CopyContents(const std::string& source, const std::string& target) override;
  platform::Result<platform::FileHandle> OpenForWriting(const std::string& path,
                                                        platform::WriteMode mode) override;
  platform::Status WriteToFile(platform::FileHandle file, std::string_view bytes) override;
  platform::Status FlushFile(platform::FileHandle file) override;
  platform::Status CloseFile(platform::FileHandle file) override;
  platform::Status CopyFile(const std::string& source, const std::string& target,
                            bool failIfExists) override;
  platform::Status MoveFile(const std::string& source, const std::string& target) override;
  platform::Status MoveFileAtRestart(const std::string& source, const std::string& target) override;
  platform::Status DeleteFile(const std::string& path) override;
  platform::Status SetFileTimes(const std::string& path, platform::FileTime creation,
                                platform::FileTime lastWrite) override;
  platform::Status CreateFolder(const std::string& path) override;
  platform::Status RemoveFolder(const std::string& path) override;
  platform::Result<std::string> CreatePrivateFolder(const std::string& parent,
                                                    bool administratorsOnly) override;
  std::string CurrentFolder() override;
  platform::Status SetCurrentFolder(const std::string& path) override;
  platform::Result<std::string> GetShortPathName(const std::string& path) override;
  platform::Result<std::string> GetLongPathName(const std::string& path) override;
  std::vector<char> LogicalDrives() override;
  platform::DriveType GetDriveType(const std::string& root) override;
  platform::Result<platform::DiskSpace> GetDiskFreeSpace(const std::string& root) override;
  platform::Result<platform::VolumeInformation> GetVolumeInformation(
      const std::string& root) override;
  platform::Result<std::string> WindowsFolder() override;
  platform::Result<std::string> SystemFolder() override;
  platform::Result<std::string> SystemWow64Folder() override;
  platform::Result<std::string> TempFolder() override;
  platform::Status DisableWow64FsRedirection() override;
  platform::Status RevertWow64FsRedirection() override;
  platform::Result<platform::VersionInfo> ReadVersionInfo(const std::string& path) override;

  // --- for the other parts of the computer and its controls
  FileStore& store() { return store_; }
  const FileStore& store() const { return store_; }
  // A path the running program names, as the file system really uses it:
  // made absolute against its current folder and redirected while its
  // redirection is on (64-bit Windows).
  platform::Result<PathRef> Resolve(std::string_view path, bool wildcards = false) const;
  // A real path of a control; throws std::invalid_argument when malformed.
  PathRef RealPath(std::string_view path) const;
  platform::Result<Location> LocateReal(const PathRef& path) const { return store_.Locate(path); }
  // The path with the names as stored (long names, stored case) for the
  // part that exists; the rest as given.
  std::string CanonicalText(const PathRef& path) const;
  // The file exists (after Resolve).
  bool FileExistsForProgram(std::string_view path) const;

  void FailNthCopy(int n, platform::OsError error) { copyFault_ = {n, error}; }
  void FailNthWrite(int n, platform::OsError error) { writeFault_ = {n, error}; }
  void FailNthFolderCreation(int n, platform::OsError error) { folderFault_ = {n, error}; }

  std::vector<PendingRename>& pendingRenames() { return pendingRenames_; }
  // Mirrors the pending renames into the registry, where Windows keeps them.
  void RecordPendingRenames();
  // Forgets the open files of a process that ended.
  void CloseFilesOf(std::uint32_t processId);
  void CloseAllFiles() { openFiles_.clear(); }
  platform::FileTime Now() const;

 private:
  // CreateFolder without its injected faults.
  platform::Status MakeFolder(const std::string& path);
  struct OpenFile {
    Volume* volume = nullptr;
    FileNode* node = nullptr;
    std::uint32_t processId = 0;
  };
  struct CountedFault {
    int remaining = 0;
    platform::OsError error = platform::OsError::None;
  };

  bool IsNt() const;
  // A change the user may not make: a non-administrator on Windows NT in a
  // protected folder (see Profile::protectSystemFolders).
  bool IsProtected(const PathRef& path, bool newFile) const;
  // The checks every change of an entry passes: media, rights.
  platform::Status CheckChange(const Location& where, const PathRef& path, bool newFile) const;
  bool IsOpen(const FileNode& node) const;
  bool IsBusy(const FileNode& node) const { return node.inUse || IsOpen(node); }
  // Counts a call against a counted fault; the error when it is due.
  static platform::Status Count(CountedFault& fault);
  // Creates, empties or extends a file with the rules of CreateFile and
  // WriteFile; where the file now is.
  platform::Result<Location> WriteContents(const PathRef& path, std::string_view bytes,
                                           bool append);
  platform::Result<std::string> NameForm(const std::string& path, bool shortForm);

  Computer& computer_;
  FileStore store_;
  platform::RedirectionFolders redirection_;
  std::vector<PathRef> protected_;
  std::map<std::uint64_t, OpenFile> openFiles_;
  std::uint64_t nextHandle_ = 0x100;
  // Private folders are numbered on the simulated computer, so tests can
  // name them; the first free number is taken.
  int nextPrivateFolder_ = 1;
  CountedFault copyFault_;
  CountedFault writeFault_;
  CountedFault folderFault_;
  std::vector<PendingRename> pendingRenames_;
};

}  // namespace zeb::sim
