// The computer the program runs on: one object that hands out every family
// of operating-system operations. The Windows backend is the real computer;
// the simulated backend is a computer in memory for tests and zebsim.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/media.h"
#include "platform/mutexes.h"
#include "platform/network.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/restore_points.h"
#include "platform/shell.h"
#include "platform/system_info.h"
#include "platform/user_interface.h"

namespace zeb::platform {

class Machine {
 public:
  virtual ~Machine() = default;

  virtual FileSystem& files() = 0;
  virtual Registry& registry() = 0;
  virtual SystemInfo& system() = 0;
  virtual Clock& clock() = 0;
  virtual Locale& locale() = 0;
  virtual Shell& shell() = 0;
  virtual Processes& processes() = 0;
  virtual Mutexes& mutexes() = 0;
  virtual RestorePoints& restorePoints() = 0;
  virtual Network& network() = 0;
  virtual Media& media() = 0;
  virtual Resources& resources() = 0;
  virtual UserInterface& ui() = 0;
};

}  // namespace zeb::platform
