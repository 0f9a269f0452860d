// The installation animation, prepared once at start-up after the early
// settings pass: the picture the "installing" screens play lies in the
// temporary folder as ZEBTEMP.GIF before any window needs it.
#pragma once

#include "core/run.h"

namespace zeb {

// With the animation asked for: a support program that the package carries
// in its setup folder ("ZEBAnimSupport.exe") runs first and may make the
// picture; otherwise, or when what it made cannot be played, the program's
// own animation is written in its place. When the animation is not asked
// for or cannot be prepared, AnimationUnavailable is set (and AnimationOff
// with it); the run goes on either way.
void PrepareAnimation(Run& run);

}  // namespace zeb
