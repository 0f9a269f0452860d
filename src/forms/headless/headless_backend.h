// The backend without a screen, for tests and the simulator. It keeps the
// model only: a form is "shown" when it is on the list of shown forms, and
// the last shown is the active one. Whenever the program waits for the user
// (a modal form, the main loop), the active form goes to the user agent;
// timers fire on a clock that moves only when the agent waits or nothing
// else can happen. Every window shown is recorded in the transcript.
//
//   HeadlessBackend ui;
//   ui.Answer("CreateDir: press cmdYes");
//   createDir.Show(ShowMode::Modal);      // returns once cmdYes hid it
//   std::cout << ui.transcript().Format();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/backend.h"
#include "forms/headless/agent.h"
#include "forms/headless/timer_queue.h"
#include "forms/headless/transcript.h"

namespace zeb::toolkit::headless {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend();

  // The built-in user answers from script() unless another agent is set.
  ScriptedAgent& script() { return script_; }
  void Answer(std::string_view rule) { script_.Add(rule); }
  void SetAgent(UserAgent& agent) { agent_ = &agent; }

  // The screen: 1024 x 768 pixels of 15 twips unless set otherwise.
  void SetScreen(int widthPixels, int heightPixels, int twipsPerPixel = 15);
  // The character sets the computer's fonts cover (the default one is
  // always covered). Every character set unless set.
  void SetFontCharsets(std::set<int> charsets) { fontCharsets_ = std::move(charsets); }
  // How long (virtual milliseconds) timers may run with no one acting
  // before waiting counts as stuck. Ten minutes unless set.
  void SetPatience(int milliseconds) { patience_ = milliseconds; }

  Transcript& transcript() { return transcript_; }
  const Transcript& transcript() const { return transcript_; }

  // The virtual clock, in milliseconds from the start.
  std::int64_t Now() const { return now_; }
  // Lets time pass, firing the timers due meanwhile in order.
  void AdvanceTime(int milliseconds);
  // Told whenever the clock moves (a simulated computer's clock follows it).
  void SetTimeListener(std::function<void(std::int64_t now)> listener) {
    timeListener_ = std::move(listener);
  }

  // The forms on screen, bottom first; the last is the active one.
  const std::vector<Form*>& ShownForms() const { return shown_; }
  Form* ActiveForm() const { return shown_.empty() ? nullptr : shown_.back(); }
  bool IsModal(const Form& form) const;
  MousePointer screenMousePointer() const { return screenPointer_; }

  std::unique_ptr<FormPeer> CreatePeer(Form& form) override;
  void ShowModal(Form& form, Form* owner) override;
  void RunMessageLoop() override;
  void RunMessageLoopUntil(const std::function<bool()>& done) override { WaitUntil(done); }
  void PumpMessages() override;
  Size ScreenSize() const override;
  int TwipsPerPixelX() const override { return twipsPerPixel_; }
  int TwipsPerPixelY() const override { return twipsPerPixel_; }
  Size FrameSize(const Form& form) const override;
  Size MeasureText(std::string_view text, const Font& font, int wrapWidth) const override;
  bool CanShowCharset(const Font& font) const override;
  void SetScreenMousePointer(MousePointer pointer) override { screenPointer_ = pointer; }

 private:
  friend class HeadlessPeer;

  void FormShown(Form& form);
  void FormHidden(Form& form);
  void FormUnloaded(Form& form);
  void TimerChanged(Timer& timer);
  void TimerRemoved(Timer& timer);
  void UpdateActiveForm();
  void WaitUntil(const std::function<bool()>& done);
  void Fire(const TimerQueue::Due& due);
  void MoveClockTo(std::int64_t time);
  [[noreturn]] void FailStuck(Form* top) const;

  ScriptedAgent script_;
  UserAgent* agent_ = &script_;
  Transcript transcript_;
  TimerQueue timers_;
  std::vector<Form*> shown_;
  std::vector<Form*> modal_;
  Form* lastActive_ = nullptr;
  std::int64_t now_ = 0;
  int patience_ = 10 * 60 * 1000;
  std::function<void(std::int64_t)> timeListener_;
  int widthPixels_ = 1024;
  int heightPixels_ = 768;
  int twipsPerPixel_ = 15;
  std::optional<std::set<int>> fontCharsets_;
  MousePointer screenPointer_ = MousePointer::Default;
};

}  // namespace zeb::toolkit::headless
