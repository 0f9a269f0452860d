// The background audio: a sound file of the package ("audio.wav", else
// "audio.mp3" in the setup folder) played while the setup windows are open.
// A decoration only: every failure leaves the run going without it.
#pragma once

#include "core/run.h"

namespace zeb {

// Chooses the sound file and starts playing it (in a loop with AUDIOLOOP:).
void StartAudio(Run& run);

// Stops what StartAudio started; nothing when it started nothing.
void StopAudio(Run& run);

}  // namespace zeb
