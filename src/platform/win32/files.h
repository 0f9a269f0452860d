// Files and folders on the real computer. Every path goes through the
// file-system redirection of the 32-bit program before it reaches Windows.
#pragma once

#include "platform/files.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/wow64.h"

namespace zeb::win32 {

class RealFileSystem final : public platform::FileSystem {
 public:
  explicit RealFileSystem(FileRedirection& redirection) : redirection_(redirection) {}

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
  platform::Status MoveFileAtRestart(const std::string& source,
                                     const std::string& target) override;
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

 private:
  // The UTF-16 path Windows is given for `path`.
  std::wstring Native(const std::string& path) const;

  FileRedirection& redirection_;
};

}  // namespace zeb::win32
