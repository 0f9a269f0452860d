// The updater's work on Windows: WinINet for the list and the downloads,
// the platform layer for folders, files and programs, the window for
// progress and cancel.
#pragma once

#include "apps/updater/update_components.h"
#include "apps/updater/updater_window.h"
#include "platform/win32/files.h"
#include "platform/win32/processes.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/system_info.h"

namespace zeb::updater {

// The parts of the computer the updater uses (not the whole machine: the
// program stays small).
struct UpdaterComputer {
  win32::FileRedirection redirection;
  win32::RealFileSystem files{redirection};
  win32::RealProcesses processes{redirection};
  win32::RealSystemInfo system;
};

class WindowsServices final : public UpdaterServices {
 public:
  WindowsServices(UpdaterComputer& computer, UpdaterWindow& window);
  ~WindowsServices() override;

  std::optional<std::string> FetchText(const std::string& address) override;
  std::optional<std::string> MakePrivateFolder() override;
  bool Download(const std::string& address, const std::string& path,
                const std::string& shownName) override;
  std::optional<std::string> FileSha256(const std::string& path) override;
  bool RunAndWait(const std::string& commandLine) override;
  void DeleteFile(const std::string& path) override;
  void RemoveFolder(const std::string& path) override;
  void WriteReason(const std::string& reason) override;

 private:
  // Reads the address in pieces, handing each to `take`; false on any
  // failure, an HTTP status other than 200, a cancel, or when `take` refuses.
  template <class Take>
  bool Read(const std::string& address, Take take);

  UpdaterComputer& machine_;
  UpdaterWindow& window_;
  win32::RuntimeLibrary wininet_{L"wininet.dll"};
  void* session_ = nullptr;  // HINTERNET
};

}  // namespace zeb::updater
