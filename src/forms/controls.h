// The kinds of controls. Their defaults are the classic designer's, and
// changes made in code raise the same events a user's change does: setting a
// check box's value raises Click, setting a text box's text raises Change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/picture.h"
#include "forms/picture_decoding.h"

namespace zeb::toolkit {

// Text on the form. With autoSize it fits its caption: with wordWrap its
// width stays and its height grows with the lines, without it fits one line
// (set wordWrap before autoSize). A new caption raises Change.
class Label final : public Control {
 public:
  Label(Form& form, std::string name);

  Property<std::string> caption{this, PropertyId::Caption};
  Property<Alignment> alignment{this, PropertyId::Alignment, Alignment::Left};
  Property<bool> autoSize{this, PropertyId::AutoSize};
  Property<bool> wordWrap{this, PropertyId::WordWrap};
  // "&" marks the next letter as the access key and is not shown.
  Property<bool> useMnemonic{this, PropertyId::UseMnemonic, true};
  Property<BackStyle> backStyle{this, PropertyId::BackStyle, BackStyle::Opaque};
  Property<ControlBorder> border{this, PropertyId::ControlBorder, ControlBorder::None};

  std::string DisplayText() const override { return caption(); }

  // Raises Click, as a click on the label does.
  void Click() { RaiseClick(); }

 private:
  void AfterChange(PropertyId id) override;
  void FitToCaption();
};

class CommandButton final : public Control {
 public:
  CommandButton(Form& form, std::string name);

  Property<std::string> caption{this, PropertyId::Caption};
  // The button Enter presses; one per form.
  Property<bool> isDefault{this, PropertyId::IsDefault};
  // The button Esc presses; one per form.
  Property<bool> isCancel{this, PropertyId::IsCancel};
  Property<ButtonLook> look{this, PropertyId::Look, ButtonLook::System};
  Property<ButtonGlyph> glyph{this, PropertyId::Glyph, ButtonGlyph::None};

  // The toolkit paints the button itself: its own look, or a glyph.
  bool OwnerDrawn() const { return look() == ButtonLook::Drawn || glyph() != ButtonGlyph::None; }

  std::string DisplayText() const override { return caption(); }

  // Presses the button: raises Click.
  void Click() { RaiseClick(); }

 private:
  void AfterChange(PropertyId id) override;
};

class CheckBox final : public Control {
 public:
  CheckBox(Form& form, std::string name);

  Property<std::string> caption{this, PropertyId::Caption};
  Property<int> value{this, PropertyId::Value, kUnchecked};  // kUnchecked, kChecked, kGrayed

  std::string DisplayText() const override { return caption(); }

  // What a click does: a ticked or grey box is cleared, a clear one ticked.
  void Toggle() { value = value() == kUnchecked ? kChecked : kUnchecked; }

 private:
  void AfterChange(PropertyId id) override;
};

// One choice of a group: choosing it clears the other option buttons of the
// form and raises Click.
class OptionButton final : public Control {
 public:
  OptionButton(Form& form, std::string name);

  Property<std::string> caption{this, PropertyId::Caption};
  Property<bool> value{this, PropertyId::Value};

  std::string DisplayText() const override { return caption(); }

 private:
  void AfterChange(PropertyId id) override;
};

class TextBox final : public Control {
 public:
  TextBox(Form& form, std::string name);

  Property<std::string> text{this, PropertyId::Text};
  Property<bool> multiLine{this, PropertyId::MultiLine};
  Property<ScrollBars> scrollBars{this, PropertyId::ScrollBars, ScrollBars::None};
  // Read-only for the user.
  Property<bool> locked{this, PropertyId::Locked};
  Property<Alignment> alignment{this, PropertyId::Alignment, Alignment::Left};
  Property<ControlBorder> border{this, PropertyId::ControlBorder, ControlBorder::FixedSingle};

  std::string DisplayText() const override { return text(); }

  // Selects the whole text, as a box shows a value chosen elsewhere: ready
  // to be typed over. The selection lasts until the text changes.
  void SelectAll();
  bool AllSelected() const { return allSelected_; }

 private:
  void AfterChange(PropertyId id) override;
  bool allSelected_ = false;
};

// A list of texts; choosing an entry (listIndex) raises Click.
class ListBox final : public Control {
 public:
  ListBox(Form& form, std::string name);

  Property<int> listIndex{this, PropertyId::ListIndex, -1};

  void AddItem(std::string item);
  void RemoveItem(int index);
  void Clear();
  const std::vector<std::string>& items() const { return items_; }
  int ListCount() const { return static_cast<int>(items_.size()); }
  std::string List(int index) const;

  std::string DisplayText() const override { return List(listIndex()); }

 private:
  void AfterChange(PropertyId id) override;
  std::vector<std::string> items_;
};

// The drives of the computer; choosing one raises Change. Its owner fills
// the list.
class DriveList final : public Control {
 public:
  struct Entry {
    char letter = 'c';   // lower case
    std::string label;   // volume label or network name; may be empty
    std::string Text() const;  // "c: [SYSTEM]"
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  DriveList(Form& form, std::string name);

  // The chosen drive as its entry shows it ("c: [SYSTEM]").
  Property<std::string> drive{this, PropertyId::Drive};

  void SetEntries(std::vector<Entry> entries);
  const std::vector<Entry>& entries() const { return entries_; }
  // Chooses the drive of a letter, a drive ("D:") or a path ("d:\Apps");
  // false when the list has no such drive.
  bool SelectDrive(std::string_view driveOrPath);
  // The chosen drive's letter, upper case; 0 when none.
  char DriveLetter() const;

  std::string DisplayText() const override { return drive(); }

 private:
  void AfterChange(PropertyId id) override;
  std::vector<Entry> entries_;
};

// A folder and the folders around it, as an indented list: the folders
// from the root down to the current one, then its sub-folders. Opening an
// entry makes it the current folder and raises Change; the owner then fills
// the entries of the new folder.
class FolderList final : public Control {
 public:
  struct Entry {
    std::string path;  // full path
    int level = 0;     // indentation: 0 for the drive's root
    std::string Text() const;  // the folder's own name ("c:\" for a root)
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  FolderList(Form& form, std::string name);

  Property<std::string> path{this, PropertyId::Path};
  Property<int> listIndex{this, PropertyId::ListIndex, -1};

  void SetEntries(std::vector<Entry> entries);
  const std::vector<Entry>& entries() const { return entries_; }
  // What a double click on an entry does.
  void Open(int index);

  std::string DisplayText() const override { return path(); }

 private:
  void AfterChange(PropertyId id) override;
  std::vector<Entry> entries_;
};

// A framed area that shows a picture at its own size.
class PictureBox final : public Control {
 public:
  PictureBox(Form& form, std::string name);

  Property<Picture> picture{this, PropertyId::Picture};
  Property<ControlBorder> border{this, PropertyId::ControlBorder, ControlBorder::FixedSingle};

  void Click() { RaiseClick(); }
};

// A picture drawn on the form, stretched to the control's size or not.
class Image final : public Control {
 public:
  Image(Form& form, std::string name);

  Property<Picture> picture{this, PropertyId::Picture};
  Property<bool> stretch{this, PropertyId::Stretch};
  Property<ControlBorder> border{this, PropertyId::ControlBorder, ControlBorder::None};

  void Click() { RaiseClick(); }
};

// A rectangle or ellipse drawn on the form: a filled panel (opaque back
// style) or a frame (its border).
class Shape final : public Control {
 public:
  Shape(Form& form, std::string name);

  Property<ShapeKind> shape{this, PropertyId::Shape, ShapeKind::Rectangle};
  Property<BackStyle> backStyle{this, PropertyId::BackStyle, BackStyle::Transparent};
  Property<ControlBorder> border{this, PropertyId::ControlBorder, ControlBorder::FixedSingle};
  Property<Color> borderColor{this, PropertyId::BorderColor, colors::WindowText};
  Property<int> borderWidth{this, PropertyId::BorderWidth, 1};  // pixels
};

// Raises the form's Timer event every interval (milliseconds) while enabled
// and the interval is above 0. A tick that comes while the handler of the
// previous one still runs is dropped.
class Timer final : public Control {
 public:
  Timer(Form& form, std::string name);

  Property<int> interval{this, PropertyId::Interval};

  bool running() const { return enabled() && interval() > 0; }
  // One tick; the backend calls it.
  void Fire();
  // Its handler is running now.
  bool firing() const { return firing_; }

 private:
  bool firing_ = false;
};

class ProgressBar final : public Control {
 public:
  ProgressBar(Form& form, std::string name);

  Property<int> min{this, PropertyId::Min, 0};
  Property<int> max{this, PropertyId::Max, 100};
  Property<int> value{this, PropertyId::Value, 0};
};

// An animated picture: the frames of a GIF file, played in a loop while the
// control plays and is shown. Each frame stays for its own delay, or for
// `speed` milliseconds when the file gives it none. The owner reads and
// decodes the file and hands the frames to Open; the backend moves on to
// the next frame when a frame's time is over (the headless backend keeps
// the frame still).
class AnimatedPicture final : public Control {
 public:
  static constexpr int kDefaultSpeed = 50;

  AnimatedPicture(Form& form, std::string name);

  // The file the frames came from, as the owner named it.
  Property<std::string> fileName{this, PropertyId::FileName};
  Property<int> speed{this, PropertyId::Speed, kDefaultSpeed};
  // The form shows through the frames' transparent parts; without glass the
  // control's back colour does.
  Property<bool> glass{this, PropertyId::Glass};

  // Takes the frames (DecodeAnimation gives a GIF file's), stopped at the
  // first; false when there are none.
  bool Open(std::vector<AnimationFrame> frames);
  // Plays from the first frame; nothing without frames.
  void Play();
  // Stays at the frame shown.
  void Stop() { playing_ = false; }
  // Goes on to the next frame (after the last, the first).
  void NextFrame();

  bool playing() const { return playing_(); }
  const std::vector<AnimationFrame>& frames() const { return frames_; }
  int frame() const { return frame_(); }
  // The frame shown; an empty picture without frames.
  Picture CurrentPicture() const;
  const AnimationFrame* CurrentFrame() const;
  // How long the frame shown stays, in milliseconds.
  int FrameTime() const;

  // "playing 4 frames", "stopped", or nothing without frames.
  std::string DisplayText() const override;

 private:
  std::vector<AnimationFrame> frames_;
  Property<int> frame_{this, PropertyId::Frame};
  Property<bool> playing_{this, PropertyId::Playing};
};

// The control as an animated picture; nothing for no control or another kind.
inline AnimatedPicture* AnimatedPictureOf(Control* control) {
  if (control == nullptr || control->kind() != ControlKind::AnimatedPicture) return nullptr;
  return static_cast<AnimatedPicture*>(control);
}

// Text without its access-key marks: "&Next" gives "Next", "&&" gives "&".
std::string StripMnemonics(std::string_view text);

}  // namespace zeb::toolkit
