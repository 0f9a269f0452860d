#include "forms/headless/headless_backend.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/headless/text_measure.h"
#include "forms/headless/user_actions.h"

namespace zeb::toolkit::headless {

// A loaded form on the headless screen. It never calls form code from its
// destructor: the next form becomes active when the program next waits.
class HeadlessPeer final : public FormPeer {
 public:
  HeadlessPeer(HeadlessBackend& backend, Form& form) : backend_(backend), form_(form) {
    for (Control* control : form.controls()) ControlAdded(*control);
  }
  ~HeadlessPeer() override { backend_.FormUnloaded(form_); }

  void FormChanged(PropertyId) override {}
  void ControlChanged(Control& control, PropertyId id) override {
    if (control.kind() == ControlKind::Timer &&
        (id == PropertyId::Enabled || id == PropertyId::Interval)) {
      backend_.TimerChanged(static_cast<Timer&>(control));
    }
  }
  void ControlAdded(Control& control) override {
    if (control.kind() == ControlKind::Timer) backend_.TimerChanged(static_cast<Timer&>(control));
  }
  void ControlRemoved(Control& control) override {
    if (control.kind() == ControlKind::Timer) backend_.TimerRemoved(static_cast<Timer&>(control));
  }
  void Show(Form*) override {
    backend_.FormShown(form_);
    backend_.UpdateActiveForm();
  }
  void Hide() override { backend_.FormHidden(form_); }
  void SetFocus(Control&) override {}

 private:
  HeadlessBackend& backend_;
  Form& form_;
};

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::SetScreen(int widthPixels, int heightPixels, int twipsPerPixel) {
  widthPixels_ = widthPixels;
  heightPixels_ = heightPixels;
  twipsPerPixel_ = twipsPerPixel;
}

bool HeadlessBackend::IsModal(const Form& form) const {
  return std::find(modal_.begin(), modal_.end(), &form) != modal_.end();
}

std::unique_ptr<FormPeer> HeadlessBackend::CreatePeer(Form& form) {
  return std::make_unique<HeadlessPeer>(*this, form);
}

void HeadlessBackend::ShowModal(Form& form, Form*) {
  modal_.push_back(&form);
  struct Done {
    std::vector<Form*>& modal;
    ~Done() { modal.pop_back(); }
  } done{modal_};
  FormShown(form);
  WaitUntil([&] { return !form.loaded() || !form.visible(); });
}

void HeadlessBackend::RunMessageLoop() {
  WaitUntil([&] { return shown_.empty() && timers_.empty(); });
}

void HeadlessBackend::PumpMessages() {
  UpdateActiveForm();
  while (auto due = timers_.Next(now_)) Fire(*due);
  if (Form* top = ActiveForm()) agent_->Act(*this, *top, true);
}

void HeadlessBackend::AdvanceTime(int milliseconds) {
  std::int64_t target = now_ + milliseconds;
  while (auto due = timers_.Next(target)) Fire(*due);
  MoveClockTo(target);
}

void HeadlessBackend::WaitUntil(const std::function<bool()>& done) {
  std::int64_t idleSince = now_;
  while (!done()) {
    UpdateActiveForm();
    if (done()) break;
    Form* top = ActiveForm();
    if (top != nullptr) {
      transcript_.RecordWindow(TakeSnapshot(*top, IsModal(*top)));
      if (agent_->Act(*this, *top, false) || agent_->ActWhenStuck(*this, *top)) {
        idleSince = now_;
        continue;
      }
    }
    auto due = timers_.Next(idleSince + patience_);
    if (!due) FailStuck(top);
    Fire(*due);
  }
}

void HeadlessBackend::Fire(const TimerQueue::Due& due) {
  MoveClockTo(due.at);
  timers_.Schedule(*due.timer, now_);
  due.timer->Fire();
}

void HeadlessBackend::MoveClockTo(std::int64_t time) {
  if (time <= now_) return;
  now_ = time;
  if (timeListener_) timeListener_(now_);
}

void HeadlessBackend::FailStuck(Form* top) const {
  std::string message;
  if (top == nullptr) {
    message = "the program waits, but no window is shown and no timer runs\n";
  } else {
    message = "no answer for window " + top->name() + " \"" + top->caption() + "\"\n" +
              FormatSnapshot(TakeSnapshot(*top, IsModal(*top)));
  }
  for (const std::string& rule : script_.UnusedRules()) message += "unused answer: " + rule + "\n";
  throw AgentError(message);
}

void HeadlessBackend::FormShown(Form& form) {
  std::erase(shown_, &form);
  shown_.push_back(&form);
  transcript_.RecordWindow(TakeSnapshot(form, IsModal(form)), true);
}

void HeadlessBackend::FormHidden(Form& form) {
  std::erase(shown_, &form);
  if (lastActive_ == &form) lastActive_ = nullptr;
}

void HeadlessBackend::FormUnloaded(Form& form) {
  std::erase(shown_, &form);
  timers_.RemoveForm(form);
  if (lastActive_ == &form) lastActive_ = nullptr;
}

void HeadlessBackend::TimerChanged(Timer& timer) { timers_.Schedule(timer, now_); }

void HeadlessBackend::TimerRemoved(Timer& timer) { timers_.Remove(timer); }

void HeadlessBackend::UpdateActiveForm() {
  Form* top = ActiveForm();
  if (top == lastActive_) return;
  lastActive_ = top;
  if (top != nullptr) top->Activated();
}

Size HeadlessBackend::ScreenSize() const {
  return Size{widthPixels_ * twipsPerPixel_, heightPixels_ * twipsPerPixel_};
}

Size HeadlessBackend::FrameSize(const Form& form) const {
  int side = 0;  // pixels on each side
  switch (form.borderStyle()) {
    case BorderStyle::None: return Size{};
    case BorderStyle::FixedSingle: side = form.HasTitleBar() ? 3 : 1; break;
    case BorderStyle::FixedDialog:
    case BorderStyle::FixedToolWindow: side = 3; break;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow: side = 4; break;
  }
  bool tool = form.borderStyle() == BorderStyle::FixedToolWindow ||
              form.borderStyle() == BorderStyle::SizableToolWindow;
  int title = form.HasTitleBar() ? (tool ? 18 : 22) : 0;
  return Size{2 * side * twipsPerPixel_, (2 * side + title) * twipsPerPixel_};
}

Size HeadlessBackend::MeasureText(std::string_view text, const Font& font, int wrapWidth) const {
  return MeasureTextByRule(text, font, wrapWidth);
}

bool HeadlessBackend::CanShowCharset(const Font& font) const {
  return font.charset == charset::Default || !fontCharsets_ || fontCharsets_->contains(font.charset);
}

}  // namespace zeb::toolkit::headless
