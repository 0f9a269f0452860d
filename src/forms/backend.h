// What a form asks of the world around it. A backend realises forms (real
// windows, or nothing but the model), runs message and modal loops, fires
// timers and measures text. Form logic never sees it beyond these calls.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "forms/property.h"
#include "forms/types.h"

namespace zeb::toolkit {

class Control;
class Form;

// The realisation of one loaded form. Created when the form loads, destroyed
// when it unloads (destroying it takes the form's window down).
class FormPeer {
 public:
  virtual ~FormPeer() = default;

  virtual void FormChanged(PropertyId id) = 0;
  virtual void ControlChanged(Control& control, PropertyId id) = 0;
  // A control created while the form is loaded, and one destroyed.
  virtual void ControlAdded(Control& control) = 0;
  virtual void ControlRemoved(Control& control) = 0;
  // Shows the form without a modal loop, or hides it.
  virtual void Show(Form* owner) = 0;
  virtual void Hide() = 0;
  virtual void SetFocus(Control& control) = 0;
  // Selects the whole text of a text box.
  virtual void SelectAllText(Control& /*control*/) {}
  // The form's system-menu entries changed (Form::systemMenuEntries).
  virtual void SystemMenuChanged() {}
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::unique_ptr<FormPeer> CreatePeer(Form& form) = 0;

  // Shows the form modally: other forms take no input until it is hidden or
  // unloaded, and this returns then. Exceptions thrown by event handlers
  // meanwhile come out of this call.
  virtual void ShowModal(Form& form, Form* owner) = 0;
  // The program's main loop: runs until no form is shown and no timer runs.
  virtual void RunMessageLoop() = 0;
  // Runs the loop, as the main loop does, until `done` holds (a form waits
  // for its user without being modal). Exceptions thrown by event handlers
  // meanwhile come out of this call.
  virtual void RunMessageLoopUntil(const std::function<bool()>& done) = 0;
  // Lets pending events run (user input, due timers) and returns.
  virtual void PumpMessages() = 0;

  // The screen, in twips, and the size of a pixel.
  virtual Size ScreenSize() const = 0;
  virtual int TwipsPerPixelX() const = 0;
  virtual int TwipsPerPixelY() const = 0;
  // The frame and title bar the form's window adds around its inner area.
  virtual Size FrameSize(const Form& form) const = 0;
  // The size of text in a font, in twips. With a wrap width above 0 the
  // text breaks at blanks to fit that width, as a word-wrapped label does.
  virtual Size MeasureText(std::string_view text, const Font& font, int wrapWidth) const = 0;
  // Whether text in the font's character set can be shown: the font, or the
  // one the system puts in its place, has that character set. The default
  // character set always can. A backend that draws nothing can show all.
  virtual bool CanShowCharset(const Font& /*font*/) const { return true; }

  // The pointer shown over every form (the hourglass while busy).
  virtual void SetScreenMousePointer(MousePointer pointer) = 0;
};

}  // namespace zeb::toolkit
