// Files and folders: attributes, contents, copy, move, delete, listings,
// short names, drives, the system's own folders, 64-bit file-system
// redirection and version resources.
//
// Paths are UTF-8 texts in Windows form ("C:\Folder\File.txt"); the long-path
// forms "\\?\C:\..." and "\\?\UNC\server\share\..." are accepted wherever a
// path is. The operations are thin: the rules of the system (which form to
// use, what an error means) live in the subsystems.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/version_info.h"

namespace zeb::platform {

// File attribute bits, Windows' own values.
namespace attributes {
inline constexpr std::uint32_t ReadOnly = 0x1;
inline constexpr std::uint32_t Hidden = 0x2;
inline constexpr std::uint32_t System = 0x4;
inline constexpr std::uint32_t Directory = 0x10;
inline constexpr std::uint32_t Archive = 0x20;
inline constexpr std::uint32_t Normal = 0x80;
inline constexpr std::uint32_t Temporary = 0x100;
}  // namespace attributes

// A point in time as Windows keeps it for files: 100-nanosecond intervals
// since 1 January 1601 (UTC).
struct FileTime {
  std::uint64_t ticks = 0;
  friend bool operator==(const FileTime&, const FileTime&) = default;
};

// One entry of a folder listing.
struct DirectoryEntry {
  std::string name;       // long name, no folder
  std::string shortName;  // 8.3 name; empty when the long name is already one
  std::uint32_t attributes = 0;
  std::uint64_t size = 0;
  FileTime creationTime;
  FileTime lastWriteTime;
};

enum class DriveType : std::uint32_t {
  Unknown = 0,
  NoRootDirectory = 1,
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6,
};

struct DiskSpace {
  std::uint64_t freeBytesAvailable = 0;  // to the calling user
  std::uint64_t totalBytes = 0;
  std::uint64_t totalFreeBytes = 0;
};

struct VolumeInformation {
  std::string label;
  std::uint32_t serialNumber = 0;
  std::string fileSystem;  // "NTFS", "FAT32", "CDFS", ...
};

// An open file, from OpenForWriting until CloseFile.
enum class FileHandle : std::uint64_t { Invalid = 0 };

enum class WriteMode {
  CreateAlways,  // create, or empty an existing file
  Append,        // create when missing, write at the end
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // --- attributes (GetFileAttributes / SetFileAttributes)
  virtual Result<std::uint32_t> GetAttributes(const std::string& path) = 0;
  virtual Status SetAttributes(const std::string& path, std::uint32_t attributeBits) = 0;

  // --- listing (FindFirstFile / FindNextFile). The pattern is a folder and a
  // name that may hold "*" and "?" ("C:\App\*.dll"); "." and ".." are never
  // listed. A pattern that matches nothing gives an empty list; a folder that
  // does not exist gives PathNotFound.
  virtual Result<std::vector<DirectoryEntry>> FindFiles(const std::string& pattern) = 0;

  // --- whole-file contents (bytes, as stored)
  virtual Result<std::string> ReadFile(const std::string& path) = 0;
  virtual Status WriteFile(const std::string& path, std::string_view bytes) = 0;
  // Writes the source's bytes to the target (created, or emptied when it
  // exists) a piece at a time, so a file of any size takes little memory;
  // the target gets its own attributes, not the source's.
  virtual Status CopyContents(const std::string& source, const std::string& target) = 0;

  // --- files kept open (the installation log)
  virtual Result<FileHandle> OpenForWriting(const std::string& path, WriteMode mode) = 0;
  virtual Status WriteToFile(FileHandle file, std::string_view bytes) = 0;
  virtual Status FlushFile(FileHandle file) = 0;
  virtual Status CloseFile(FileHandle file) = 0;

  // --- copy, move, delete (CopyFile, MoveFile, MoveFileEx, DeleteFile)
  virtual Status CopyFile(const std::string& source, const std::string& target,
                          bool failIfExists) = 0;
  virtual Status MoveFile(const std::string& source, const std::string& target) = 0;
  // Registers a rename (or, with an empty target, a deletion) to happen at the
  // next restart (MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT; NT only).
  virtual Status MoveFileAtRestart(const std::string& source, const std::string& target) = 0;
  virtual Status DeleteFile(const std::string& path) = 0;
  virtual Status SetFileTimes(const std::string& path, FileTime creation, FileTime lastWrite) = 0;

  // --- folders (CreateDirectory makes one level; RemoveDirectory needs it empty)
  virtual Status CreateFolder(const std::string& path) = 0;
  virtual Status RemoveFolder(const std::string& path) = 0;
  // A new folder in `parent` under a name nobody can predict, made so that
  // it cannot have existed before; with `administratorsOnly` only
  // administrators and the system may change it. Its path.
  virtual Result<std::string> CreatePrivateFolder(const std::string& parent,
                                                  bool administratorsOnly) = 0;
  virtual std::string CurrentFolder() = 0;
  virtual Status SetCurrentFolder(const std::string& path) = 0;

  // --- names
  virtual Result<std::string> GetShortPathName(const std::string& path) = 0;
  virtual Result<std::string> GetLongPathName(const std::string& path) = 0;

  // --- drives. Roots are given as "C:\".
  virtual std::vector<char> LogicalDrives() = 0;  // upper-case letters, in order
  virtual DriveType GetDriveType(const std::string& root) = 0;
  virtual Result<DiskSpace> GetDiskFreeSpace(const std::string& root) = 0;
  virtual Result<VolumeInformation> GetVolumeInformation(const std::string& root) = 0;

  // --- the system's own folders, as the operating system answers (no
  // trailing backslash is guaranteed either way: callers trim).
  virtual Result<std::string> WindowsFolder() = 0;
  virtual Result<std::string> SystemFolder() = 0;
  // The 32-bit System folder of 64-bit Windows; CallNotImplemented on 32-bit.
  virtual Result<std::string> SystemWow64Folder() = 0;
  virtual Result<std::string> TempFolder() = 0;

  // --- 64-bit file-system redirection of a 32-bit program on 64-bit Windows.
  // While it is on (the default), the System folder means the 32-bit System
  // folder. Both fail with CallNotImplemented on 32-bit Windows.
  virtual Status DisableWow64FsRedirection() = 0;
  virtual Status RevertWow64FsRedirection() = 0;

  // --- version resources (GetFileVersionInfo): the whole VS_VERSIONINFO
  // block, decoded. ResourceTypeNotFound when the file has none.
  virtual Result<VersionInfo> ReadVersionInfo(const std::string& path) = 0;
};

}  // namespace zeb::platform
