// The splash window's fade timer, as the stops of start-up see it: a notice
// pauses it and a stop ends it.
#pragma once

#include "startup/run.h"

namespace zeb {

bool SplashFadeRunning(const Run& run);
void SetSplashFade(Run& run, bool running);

}  // namespace zeb
