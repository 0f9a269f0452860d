// What a user can do to a shown window: press, tick, type, choose, close,
// press keys, wait. Each action is checked the way a person would be
// stopped: a hidden or disabled control cannot be used.
#pragma once

#include <stdexcept>
#include <string>

#include "forms/headless/script.h"

namespace zeb::toolkit {
class Form;
}

namespace zeb::toolkit::headless {

class HeadlessBackend;

// The scripted user could not act, or had no answer for a window. The
// message names the window and shows how it looked.
class AgentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Records the action in the transcript and does it; throws AgentError when
// a user could not do it.
void Perform(HeadlessBackend& backend, Form& form, const Action& action);

// Presses the window's default button, or else its visible button captioned
// "OK"; false when it has neither (or it cannot be pressed).
bool PressDefaultButton(HeadlessBackend& backend, Form& form);

}  // namespace zeb::toolkit::headless
