// What the simulated computer keeps for tests to read: the running
// processes, what was started, asked and shown, and the work left for the
// next restart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/result.h"

namespace zeb::sim {

// Windows error codes that the shared OsError names do not list.
inline constexpr platform::OsError kNotSameDevice = static_cast<platform::OsError>(17);
inline constexpr platform::OsError kDirectoryInvalid = static_cast<platform::OsError>(267);
inline constexpr platform::OsError kBadExeFormat = static_cast<platform::OsError>(193);
inline constexpr platform::OsError kNotOwner = static_cast<platform::OsError>(288);
inline constexpr platform::OsError kNoAssociation = static_cast<platform::OsError>(1155);
inline constexpr platform::OsError kNotAllAssigned = static_cast<platform::OsError>(1300);
inline constexpr platform::OsError kPrivilegeNotHeld = static_cast<platform::OsError>(1314);

// A process as the program sees itself or its children: the program, its
// arguments, its current folder and its file-system redirection.
struct ProcessContext {
  std::uint32_t id = 0;
  std::string executablePath;
  std::string commandArguments;
  std::string currentFolder;
  bool redirectionEnabled = true;
};

// A process of the running-process list.
struct RunningProcess {
  platform::ProcessEntry entry;
  bool canTerminate = true;  // false: TerminateProcess fails with AccessDenied
  bool hasWindow = true;     // it shows a top-level window that can be asked to close
  bool closesWhenAsked = false;  // it ends when its windows get the close message
};

struct TerminatedProcess {
  std::uint32_t id = 0;
  std::string imagePath;
  std::uint32_t exitCode = 0;
};

// Every StartProcess that found its program.
struct StartedProcess {
  std::string commandLine;    // as given
  std::string programPath;    // the program file that ran (after redirection)
  std::string workingFolder;  // as the child saw it
  int showCommand = 0;
  std::uint32_t exitCode = 0;
};

// A rename (or, with an empty target, a deletion) waiting for the restart,
// by real paths.
struct PendingRename {
  std::string source;
  std::string target;
};

struct RegistrationCall {
  std::string libraryPath;  // real path
  bool registerServer = true;
};

enum class RestorePointState { Open, Ended, Cancelled, Removed };

struct RestorePointRecord {
  std::int64_t sequenceNumber = 0;
  std::string description;
  std::uint32_t type = 0;
  RestorePointState state = RestorePointState::Open;
};

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  std::uint32_t flags = 0;
  int answer = 0;
};

struct ShellExecution {
  std::string verb;
  std::string file;
  std::string parameters;
  std::string folder;
  int showCommand = 0;
  std::string commandLine;  // what was started; empty when nothing was
  bool asDesktopUser = false;  // started by the desktop's shell with the user's ordinary rights
};

struct ShellNotification {
  std::int32_t eventId = 0;
  std::uint32_t flags = 0;
  std::string path1;
  std::string path2;
};

}  // namespace zeb::sim
