// The real computer: every family of operations on Windows itself, as the
// 32-bit program sees it in both builds.
#pragma once

// First, so that the Windows macros are gone before the interfaces are read.
#include "platform/machine.h"
#include "platform/win32/clock.h"
#include "platform/win32/files.h"
#include "platform/win32/locale.h"
#include "platform/win32/media.h"
#include "platform/win32/mutexes.h"
#include "platform/win32/network.h"
#include "platform/win32/processes.h"
#include "platform/win32/registry.h"
#include "platform/win32/resources.h"
#include "platform/win32/restore_points.h"
#include "platform/win32/shell.h"
#include "platform/win32/system_info.h"
#include "platform/win32/user_interface.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/wow64.h"

namespace zeb::win32 {

class RealMachine final : public platform::Machine {
 public:
  RealMachine() = default;
  RealMachine(const RealMachine&) = delete;
  RealMachine& operator=(const RealMachine&) = delete;

  platform::FileSystem& files() override { return files_; }
  platform::Registry& registry() override { return registry_; }
  platform::SystemInfo& system() override { return system_; }
  platform::Clock& clock() override { return clock_; }
  platform::Locale& locale() override { return locale_; }
  platform::Shell& shell() override { return shell_; }
  platform::Processes& processes() override { return processes_; }
  platform::Mutexes& mutexes() override { return mutexes_; }
  platform::RestorePoints& restorePoints() override { return restorePoints_; }
  platform::Network& network() override { return network_; }
  platform::Media& media() override { return media_; }
  platform::Resources& resources() override { return resources_; }
  platform::UserInterface& ui() override { return ui_; }

 private:
  // Shared by the file operations and the programs started.
  FileRedirection redirection_;
  RealFileSystem files_{redirection_};
  RealRegistry registry_;
  RealSystemInfo system_;
  RealClock clock_;
  RealLocale locale_;
  RealShell shell_;
  RealProcesses processes_{redirection_};
  RealMutexes mutexes_;
  RealRestorePoints restorePoints_;
  RealNetwork network_;
  RealMedia media_;
  RealResources resources_;
  RealUserInterface ui_;
};

}  // namespace zeb::win32
