// The installation animation as the windows play it: the picture that
// start-up prepared in the temporary folder, in an animated-picture control
// the window adds while it loads.
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

// TempFolder + "\ZEBTEMP.GIF".
std::string AnimationPicturePath(const Run& run);

// Adds the window's animation control (or takes the one an earlier load
// added), placed in twips, hidden, and gives it the animation picture.
// Nothing when the picture cannot be read or holds no frames: the window
// goes on without an animation.
toolkit::AnimatedPicture* AddInstallationAnimation(Run& run, toolkit::Form& window,
                                                   const std::string& name, int left, int top,
                                                   int width, int height);

// Shows the control and plays its picture from the first frame.
void StartInstallationAnimation(toolkit::AnimatedPicture& animation);

// Stops the control and hides it.
void StopInstallationAnimation(toolkit::AnimatedPicture& animation);

}  // namespace zeb
