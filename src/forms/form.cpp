#include "forms/form.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/toolkit_fault.h"

namespace zeb::toolkit {

Form::Form(Backend& backend, std::string name) : backend_(backend), name_(std::move(name)) {}

Form::~Form() {
  // The controls declared by the derived class are gone already; take the
  // window down before the controls the form made itself.
  peer_.reset();
  added_.clear();
}

Font Form::font() const {
  return Font{fontName(), fontSize(), fontBold(), fontItalic(), fontUnderline(), fontCharset()};
}

void Form::SetFont(const Font& font) {
  fontName = font.name;
  fontSize = font.size;
  fontBold = font.bold;
  fontItalic = font.italic;
  fontUnderline = font.underline;
  fontCharset = font.charset;
}

void Form::Move(int newLeft, int newTop, int newWidth, int newHeight) {
  left = newLeft;
  top = newTop;
  width = newWidth;
  height = newHeight;
}

bool Form::HasTitleBar() const {
  return borderStyle() != BorderStyle::None &&
         (!caption().empty() || controlBox() || minButton() || maxButton());
}

int Form::ScaleWidth() const { return width() - backend_.FrameSize(*this).width; }
int Form::ScaleHeight() const { return height() - backend_.FrameSize(*this).height; }

void Form::Load() {
  if (peer_) return;
  systemMenu_.clear();
  Design();
  placed_ = false;
  peer_ = backend_.CreatePeer(*this);
  OnLoad();
}

void Form::Show(ShowMode mode, Form* owner) {
  Load();
  if (!peer_) return;  // its Load event unloaded it
  if (mode == ShowMode::Modal && visible_) {
    throw ToolkitFault("form " + name_ + " is shown already and cannot be shown modally");
  }
  owner_ = owner;
  PlaceAtStart();
  visible_ = true;
  if (mode == ShowMode::Modal) {
    backend_.ShowModal(*this, owner);
  } else {
    peer_->Show(owner);
  }
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (peer_) peer_->Hide();
}

bool Form::Unload(UnloadMode mode) {
  if (!peer_) return true;
  bool cancel = false;
  OnQueryUnload(cancel, mode);
  if (cancel) return false;
  OnUnload(cancel);
  if (cancel) return false;
  visible_ = false;
  std::unique_ptr<FormPeer> peer = std::move(peer_);
  peer.reset();
  return true;
}

bool Form::RequestClose(UnloadMode mode) { return Unload(mode); }

void Form::AddSystemMenuEntry(std::string entryCaption, std::function<void()> chosen) {
  for (const SystemMenuEntry& entry : systemMenu_) {
    if (entry.caption == entryCaption) return;
  }
  systemMenu_.push_back(SystemMenuEntry{std::move(entryCaption), std::move(chosen)});
  if (peer_) peer_->SystemMenuChanged();
}

void Form::SystemMenuChosen(std::size_t index) {
  if (!peer_ || index >= systemMenu_.size()) return;
  // The handler may unload the form; it runs from its own copy.
  std::function<void()> chosen = systemMenu_[index].chosen;
  if (chosen) chosen();
}

void Form::PlaceAtStart() {
  if (placed_) return;
  placed_ = true;
  StartUpPosition position = startUpPosition();
  if (position == StartUpPosition::CenterOwner && owner_ != nullptr) {
    left = owner_->left() + (owner_->width() - width()) / 2;
    top = owner_->top() + (owner_->height() - height()) / 2;
  } else if (position == StartUpPosition::CenterScreen ||
             position == StartUpPosition::CenterOwner) {
    Size screen = backend_.ScreenSize();
    left = (screen.width - width()) / 2;
    top = (screen.height - height()) / 2;
  }
}

Control* Form::FindControl(std::string_view controlName) const {
  auto found = std::find_if(controls_.begin(), controls_.end(),
                            [&](const Control* control) { return control->name() == controlName; });
  return found == controls_.end() ? nullptr : *found;
}

Control* Form::DefaultButton() const {
  for (Control* control : controls_) {
    if (control->kind() == ControlKind::CommandButton &&
        static_cast<CommandButton*>(control)->isDefault()) {
      return control;
    }
  }
  return nullptr;
}

Control* Form::CancelButton() const {
  for (Control* control : controls_) {
    if (control->kind() == ControlKind::CommandButton &&
        static_cast<CommandButton*>(control)->isCancel()) {
      return control;
    }
  }
  return nullptr;
}

void Form::Activated() {
  if (peer_) OnActivate();
}

void Form::KeyDown(int& keyCode, int shiftMask) {
  if (peer_) OnKeyDown(keyCode, shiftMask);
}

void Form::PropertyChanged(PropertyId id) {
  if (peer_) peer_->FormChanged(id);
}

int Form::Register(Control& control) {
  controls_.push_back(&control);
  return ++lastId_;
}

void Form::Unregister(Control& control) {
  std::erase(controls_, &control);
  if (peer_) peer_->ControlRemoved(control);
}

void Form::ControlChanged(Control& control, PropertyId id) {
  if (peer_) peer_->ControlChanged(control, id);
}

void Form::RaiseClick(Control& sender) {
  if (peer_) OnClick(sender);
}

void Form::RaiseDblClick(Control& sender) {
  if (peer_) OnDblClick(sender);
}

void Form::RaiseChange(Control& sender) {
  if (peer_) OnChange(sender);
}

void Form::RaiseTimer(Timer& sender) {
  if (peer_) OnTimer(sender);
}

}  // namespace zeb::toolkit
