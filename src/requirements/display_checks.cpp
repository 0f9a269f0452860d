// The display the requirements VIDEORES: and VIDEOBIT: are compared with.
#include "requirements/system_checks.h"

namespace zeb {

int GetColorDepth(Run& run) {
  platform::DisplayMode mode = run.machine.system().GetDisplayMode();
  return mode.bitsPerPixel < 2 ? -1 : static_cast<int>(mode.bitsPerPixel);
}

ScreenSize CurrentResolution(Run& run) {
  platform::DisplayMode mode = run.machine.system().GetDisplayMode();
  return {static_cast<int>(mode.width), static_cast<int>(mode.height)};
}

}  // namespace zeb
