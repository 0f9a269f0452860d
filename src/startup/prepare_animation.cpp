#include "startup/prepare_animation.h"

#include <string>

#include "core/file_checks.h"
#include "engine/quoted_path.h"
#include "engine/run_and_wait.h"
#include "forms/picture_decoding.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "ui/installation_animation.h"

namespace zeb {
namespace {

// The animation Setup.exe carries (scripts/draw-animation.sh draws it).
constexpr const char* kOwnAnimation = "INSTALLANIMATION";

bool IsPlayable(Run& run, const std::string& path) {
  platform::Result<std::string> bytes = run.machine.files().ReadFile(path);
  return bytes && !toolkit::DecodeAnimation(*bytes).empty();
}

bool WriteOwnAnimation(Run& run, const std::string& path) {
  platform::Result<std::string> bytes = run.machine.resources().LoadResourceData(
      platform::resource_type::RawData, std::string(kOwnAnimation));
  return bytes && run.machine.files().WriteFile(path, *bytes).ok() && IsPlayable(run, path);
}

}  // namespace

void PrepareAnimation(Run& run) {
  RunState& state = run.state;
  if (state.AnimationOff) {
    state.AnimationUnavailable = true;
    return;
  }
  platform::FileSystem& files = run.machine.files();
  const std::string picture = AnimationPicturePath(run);
  // A picture an earlier run left behind is not one the support program made.
  (void)files.DeleteFile(picture);
  std::string setupFolder = state.SetupFolder;
  if (setupFolder.ends_with('\\')) setupFolder.pop_back();
  const std::string support = setupFolder + "\\ZEBAnimSupport.exe";
  if (FileExists(run, support)) {
    RunAndWait(run, QuotedPath(support) + " " + state.facts.SystemFolder);
    if (IsPlayable(run, picture)) return;
  }
  if (!WriteOwnAnimation(run, picture)) {
    (void)files.DeleteFile(picture);
    state.AnimationUnavailable = true;
    state.AnimationOff = true;
  }
}

}  // namespace zeb
