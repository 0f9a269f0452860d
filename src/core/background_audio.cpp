#include "core/background_audio.h"

#include <string>

#include "core/file_checks.h"
#include "platform/files.h"
#include "platform/media.h"

namespace zeb {

void StartAudio(Run& run) {
  RunState& state = run.state;
  state.AudioFile.clear();
  state.AudioIsWave = false;
  std::string folder = state.SetupFolder;
  if (folder.ends_with('\\')) folder.pop_back();
  std::string chosen;
  if (FileExists(run, folder + "\\audio.wav")) {
    chosen = folder + "\\audio.wav";
    state.AudioIsWave = true;
  } else if (FileExists(run, folder + "\\audio.mp3")) {
    chosen = folder + "\\audio.mp3";
  } else {
    return;
  }
  // The media commands take blanks as separators: the short form has none.
  platform::Result<std::string> shortPath = run.machine.files().GetShortPathName(chosen);
  state.AudioFile = shortPath && !shortPath->empty() ? shortPath->substr(0, 260) : chosen;
  const bool loop = state.settings.miscellaneous.AudioLoop;
  platform::Media& media = run.machine.media();
  if (state.AudioIsWave) {
    (void)media.PlayWaveFile(state.AudioFile, loop);
  } else {
    (void)media.SendCommand("play " + state.AudioFile + (loop ? " REPEAT" : ""));
  }
}

void StopAudio(Run& run) {
  RunState& state = run.state;
  if (state.AudioFile.empty()) return;
  platform::Media& media = run.machine.media();
  if (state.AudioIsWave) {
    (void)media.StopWaveFile();
  } else {
    (void)media.SendCommand("close all");
  }
  state.AudioFile.clear();
}

}  // namespace zeb
