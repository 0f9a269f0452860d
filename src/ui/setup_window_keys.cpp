#include "ui/setup_window_keys.h"

#include "core/run.h"
#include "forms/events.h"
#include "log/installation_log.h"
#include "platform/user_interface.h"

namespace zeb {

bool HandleSetupWindowKeys(Run& run, int keyCode, int shiftMask) {
  if (shiftMask != toolkit::shift::Alt) return false;
  if (keyCode == toolkit::keys::F12) {
    KeepLogOnRequest(run);
    return true;
  }
  if (keyCode == toolkit::keys::F11) {
    run.machine.ui().ShowMessageBox("A system restore point will be created.", "Information",
                                    platform::message_box::Ok |
                                        platform::message_box::IconInformation);
    run.state.CreateRestorePoint = true;
    return true;
  }
  return false;
}

}  // namespace zeb
