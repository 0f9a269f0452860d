#include "forms/controls.h"

#include <algorithm>
#include <cctype>

#include "forms/form.h"

namespace zeb::toolkit {

namespace {

bool IsFontProperty(PropertyId id) {
  return id == PropertyId::FontName || id == PropertyId::FontSize || id == PropertyId::FontBold ||
         id == PropertyId::FontItalic || id == PropertyId::FontUnderline ||
         id == PropertyId::FontCharset;
}

// Clears a flag on every other control of the same kind (default and cancel
// buttons, option groups).
template <class T, class Member>
void ClearOthers(T& self, Member member) {
  for (Control* control : self.form().controls()) {
    if (control != &self && control->kind() == self.kind()) {
      static_cast<T*>(control)->*member = false;
    }
  }
}

}  // namespace

std::string StripMnemonics(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      continue;
    }
    shown += text[i];
  }
  return shown;
}

// Label ---------------------------------------------------------------------

Label::Label(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::Label, colors::ButtonFace, colors::ButtonText) {}

void Label::AfterChange(PropertyId id) {
  if (id == PropertyId::Caption || id == PropertyId::AutoSize || id == PropertyId::WordWrap ||
      id == PropertyId::UseMnemonic || IsFontProperty(id) ||
      (id == PropertyId::Width && wordWrap())) {
    FitToCaption();
  }
  if (id == PropertyId::Caption) RaiseChange();
}

void Label::FitToCaption() {
  if (!autoSize()) return;
  std::string shown = useMnemonic() ? StripMnemonics(caption()) : caption();
  const Backend& backend = form().backend();
  if (wordWrap()) {
    height = backend.MeasureText(shown, font(), width()).height;
  } else {
    Size size = backend.MeasureText(shown, font(), 0);
    width = size.width;
    height = size.height;
  }
}

// CommandButton ---------------------------------------------------------------

CommandButton::CommandButton(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::CommandButton, colors::ButtonFace,
              colors::ButtonText) {}

void CommandButton::AfterChange(PropertyId id) {
  if (id == PropertyId::IsDefault && isDefault()) ClearOthers(*this, &CommandButton::isDefault);
  if (id == PropertyId::IsCancel && isCancel()) ClearOthers(*this, &CommandButton::isCancel);
}

// CheckBox --------------------------------------------------------------------

CheckBox::CheckBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::CheckBox, colors::ButtonFace, colors::ButtonText) {}

void CheckBox::AfterChange(PropertyId id) {
  if (id == PropertyId::Value) RaiseClick();
}

// OptionButton ----------------------------------------------------------------

OptionButton::OptionButton(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::OptionButton, colors::ButtonFace,
              colors::ButtonText) {}

void OptionButton::AfterChange(PropertyId id) {
  if (id == PropertyId::Value && value()) {
    ClearOthers(*this, &OptionButton::value);
    RaiseClick();
  }
}

// TextBox ---------------------------------------------------------------------

TextBox::TextBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::TextBox, colors::Window, colors::WindowText) {}

void TextBox::SelectAll() {
  allSelected_ = true;
  if (FormPeer* peer = form().peer()) peer->SelectAllText(*this);
}

void TextBox::AfterChange(PropertyId id) {
  if (id == PropertyId::Text) {
    allSelected_ = false;
    RaiseChange();
  }
}

// ListBox ---------------------------------------------------------------------

ListBox::ListBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::ListBox, colors::Window, colors::WindowText) {}

void ListBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  PropertyChanged(PropertyId::Items);
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  if (listIndex() >= ListCount()) listIndex = ListCount() - 1;
  PropertyChanged(PropertyId::Items);
}

void ListBox::Clear() {
  items_.clear();
  listIndex = -1;
  PropertyChanged(PropertyId::Items);
}

std::string ListBox::List(int index) const {
  return index >= 0 && index < ListCount() ? items_[static_cast<std::size_t>(index)] : std::string();
}

void ListBox::AfterChange(PropertyId id) {
  if (id == PropertyId::ListIndex) RaiseClick();
}

// DriveList -------------------------------------------------------------------

std::string DriveList::Entry::Text() const {
  std::string text{letter, ':'};
  if (!label.empty()) text += " [" + label + "]";
  return text;
}

DriveList::DriveList(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::DriveList, colors::Window, colors::WindowText) {}

void DriveList::SetEntries(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  PropertyChanged(PropertyId::Items);
}

bool DriveList::SelectDrive(std::string_view driveOrPath) {
  if (driveOrPath.empty()) return false;
  char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(driveOrPath[0])));
  for (const Entry& entry : entries_) {
    if (entry.letter == letter) {
      drive = entry.Text();
      return true;
    }
  }
  return false;
}

char DriveList::DriveLetter() const {
  return drive().empty() ? '\0'
                         : static_cast<char>(std::toupper(static_cast<unsigned char>(drive()[0])));
}

void DriveList::AfterChange(PropertyId id) {
  if (id == PropertyId::Drive) RaiseChange();
}

// FolderList ------------------------------------------------------------------

std::string FolderList::Entry::Text() const {
  std::size_t slash = path.find_last_of('\\');
  if (slash == std::string::npos || slash + 1 == path.size()) return path;
  return path.substr(slash + 1);
}

FolderList::FolderList(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::FolderList, colors::Window, colors::WindowText) {}

void FolderList::SetEntries(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  PropertyChanged(PropertyId::Items);
}

void FolderList::Open(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  path = entries_[static_cast<std::size_t>(index)].path;
}

void FolderList::AfterChange(PropertyId id) {
  if (id == PropertyId::Path) RaiseChange();
  if (id == PropertyId::ListIndex) RaiseClick();
}

// Pictures, shapes, timers, progress ------------------------------------------

PictureBox::PictureBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::PictureBox, colors::ButtonFace,
              colors::ButtonText) {}

Image::Image(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::Image, colors::ButtonFace, colors::ButtonText) {}

Shape::Shape(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::Shape, colors::Window, colors::WindowText) {}

Timer::Timer(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::Timer, colors::ButtonFace, colors::ButtonText) {}

void Timer::Fire() {
  if (firing_ || !running() || !form().loaded()) return;
  firing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{firing_};
  form().RaiseTimer(*this);
}

ProgressBar::ProgressBar(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::ProgressBar, colors::ButtonFace,
              colors::Highlight) {}

}  // namespace zeb::toolkit

namespace zeb::toolkit {

// AnimatedPicture ---------------------------------------------------------------

AnimatedPicture::AnimatedPicture(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::AnimatedPicture, colors::ButtonFace,
              colors::ButtonText) {}

bool AnimatedPicture::Open(std::vector<AnimationFrame> frames) {
  playing_ = false;
  frames_ = std::move(frames);
  frame_ = 0;
  PropertyChanged(PropertyId::Picture);
  return !frames_.empty();
}

void AnimatedPicture::Play() {
  if (frames_.empty()) return;
  frame_ = 0;
  playing_ = true;
}

void AnimatedPicture::NextFrame() {
  if (frames_.empty()) return;
  frame_ = (frame_() + 1) % static_cast<int>(frames_.size());
}

const AnimationFrame* AnimatedPicture::CurrentFrame() const {
  if (frame_() < 0 || frame_() >= static_cast<int>(frames_.size())) return nullptr;
  return &frames_[static_cast<std::size_t>(frame_())];
}

Picture AnimatedPicture::CurrentPicture() const {
  const AnimationFrame* frame = CurrentFrame();
  return frame != nullptr ? frame->picture : Picture{};
}

int AnimatedPicture::FrameTime() const {
  const AnimationFrame* frame = CurrentFrame();
  const int delay = frame != nullptr ? frame->delay : 0;
  return delay > 0 ? delay : std::max(speed(), 1);
}

std::string AnimatedPicture::DisplayText() const {
  if (frames_.empty()) return {};
  if (!playing()) return "stopped";
  return "playing " + std::to_string(frames_.size()) + (frames_.size() == 1 ? " frame" : " frames");
}

}  // namespace zeb::toolkit
