#include "ui/installation_animation.h"

#include "core/run.h"
#include "forms/picture_decoding.h"
#include "platform/files.h"

namespace zeb {

std::string AnimationPicturePath(const Run& run) {
  return run.state.facts.TempFolder + "\\ZEBTEMP.GIF";
}

toolkit::AnimatedPicture* AddInstallationAnimation(Run& run, toolkit::Form& window,
                                                   const std::string& name, int left, int top,
                                                   int width, int height) {
  toolkit::AnimatedPicture* animation = toolkit::AnimatedPictureOf(window.FindControl(name));
  if (animation == nullptr) animation = &window.Add<toolkit::AnimatedPicture>(name);
  animation->visible = false;
  animation->Move(left, top, width, height);
  animation->speed = toolkit::AnimatedPicture::kDefaultSpeed;
  animation->glass = false;
  animation->tabIndex = 16;
  animation->tabStop = true;
  animation->enabled = true;
  const std::string path = AnimationPicturePath(run);
  platform::Result<std::string> bytes = run.machine.files().ReadFile(path);
  if (!bytes || !animation->Open(toolkit::DecodeAnimation(*bytes))) return nullptr;
  animation->fileName = path;
  return animation;
}

void StartInstallationAnimation(toolkit::AnimatedPicture& animation) {
  animation.visible = true;
  animation.Play();
}

void StopInstallationAnimation(toolkit::AnimatedPicture& animation) {
  animation.Stop();
  animation.visible = false;
}

}  // namespace zeb
