// What the updater does with its command line: read the component list,
// then for each component in order download its installer into a fresh
// private folder under a fixed name, check it against the SHA-256 the
// setup package gave, and run it and wait. Nothing downloaded runs unless
// its hash matches. The first failure ends the work: its reason goes to the
// return file the setup program reads, and the exit code says which kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "apps/updater/updater_arguments.h"

namespace zeb::updater {

// The file in the temporary folder whose first line tells the setup
// program why a component was not installed.
inline constexpr const char* kReturnFileName = "zebiu-ret1.dat";

// The fixed name of every downloaded installer in its private folder.
inline constexpr const char* kDownloadName = "component-setup.exe";

enum class UpdaterExit : int {
  Installed = 0,
  BadCommandLine = 1,
  NoHash = 2,
  HashMismatch = 3,
  ListUnavailable = 4,
  NotListed = 5,
  DownloadFailed = 6,
  NotStarted = 7,
};

// The computer's side of the work (Windows parts, or a test's fake).
class UpdaterServices {
 public:
  virtual ~UpdaterServices() = default;
  // The text at the address (the component list), or nothing.
  virtual std::optional<std::string> FetchText(const std::string& address) = 0;
  // A new folder only this user (or the administrators) can write into.
  virtual std::optional<std::string> MakePrivateFolder() = 0;
  // The file at the address written to `path`; `shownName` is for the
  // progress window. False when the download failed or was cancelled.
  virtual bool Download(const std::string& address, const std::string& path,
                        const std::string& shownName) = 0;
  // The SHA-256 of the file as 64 lower-case digits, or nothing.
  virtual std::optional<std::string> FileSha256(const std::string& path) = 0;
  // Runs the command line and waits for it to end; false when it could not start.
  virtual bool RunAndWait(const std::string& commandLine) = 0;
  virtual void DeleteFile(const std::string& path) = 0;
  virtual void RemoveFolder(const std::string& path) = 0;
  // Writes the one-line reason for the setup program.
  virtual void WriteReason(const std::string& reason) = 0;
};

// `defaultListAddress`: the list read when the command line names none.
UpdaterExit UpdateComponents(const UpdaterArguments& arguments,
                             const std::string& defaultListAddress, UpdaterServices& services);

}  // namespace zeb::updater
