// The backend of real windows. Forms become windows of the Windows API on
// the thread that made the backend; the main loop, modal loops and message
// pumping all dispatch through one routine (message_loop.h) that gives
// forms their key preview and dialog keys. Exceptions thrown by event
// handlers inside window procedures are kept here and thrown again by the
// loop that dispatched the message, so they reach the code that showed the
// form. Make the backend before the forms and end it after them.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "forms/backend.h"
#include "forms/win32/gdi_cache.h"

namespace zeb::toolkit::win32 {

class FormWindow;

class Win32Backend final : public Backend {
 public:
  Win32Backend();
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;
  ~Win32Backend() override;

  std::unique_ptr<FormPeer> CreatePeer(Form& form) override;
  void ShowModal(Form& form, Form* owner) override;
  void RunMessageLoop() override;
  void RunMessageLoopUntil(const std::function<bool()>& done) override { RunLoop(done); }
  void PumpMessages() override;
  Size ScreenSize() const override;
  int TwipsPerPixelX() const override { return kTwipsPerInch / scale_.dpiX; }
  int TwipsPerPixelY() const override { return kTwipsPerInch / scale_.dpiY; }
  Size FrameSize(const Form& form) const override;
  Size MeasureText(std::string_view text, const Font& font, int wrapWidth) const override;
  bool CanShowCharset(const Font& font) const override;
  void SetScreenMousePointer(MousePointer pointer) override;

  // For the form windows and the message loop.
  GdiCache& gdi() { return gdi_; }
  const PixelScale& scale() const { return scale_; }
  HWND appWindow() const { return appWindow_; }
  MousePointer screenPointer() const { return screenPointer_; }
  FormWindow* FindFormWindow(HWND window) const;

  // Runs form code from a window procedure: an exception is kept, not
  // thrown; while one is kept, form code does not run at all.
  template <class Code>
  void Guard(Code&& code) noexcept {
    if (pending_) return;
    try {
      code();
    } catch (...) {
      pending_ = std::current_exception();
    }
  }
  void RethrowPending();

  void Register(FormWindow& window);
  // The window goes: its modal loop's disabled windows come back, and the
  // window that should be active next is returned.
  HWND Forget(FormWindow& window);
  // The window is hidden: as Forget, but it stays known.
  HWND Hidden(FormWindow& window);
  void Activated(FormWindow& window);
  // Activates `preferred` when it can be, else the form window active last.
  void ActivateNext(HWND preferred);
  // Wakes a loop waiting for a message, so it sees a form hidden or gone.
  void Wake() const;

 private:
  struct Modal {
    FormWindow* window;
    std::vector<HWND> disabled;
    HWND previousActive;
  };

  void RunLoop(const std::function<bool()>& done);
  bool AnyFormAlive() const;
  HWND EndModal(FormWindow& window);

  PixelScale scale_;
  GdiCache gdi_;
  HWND appWindow_ = nullptr;
  std::vector<FormWindow*> windows_;  // in the order they were last active
  std::vector<Modal> modals_;
  const Form* lastActive_ = nullptr;
  MousePointer screenPointer_ = MousePointer::Default;
  std::exception_ptr pending_;
};

HCURSOR CursorOf(MousePointer pointer);

}  // namespace zeb::toolkit::win32
