// What every control of a form has: a name, a place in twips, visibility,
// a font and colours. A control is a member of its form's class and is
// realised (a real window, or nothing) while the form is loaded.
#pragma once

#include <string>
#include <string_view>

#include "forms/property.h"
#include "forms/types.h"

namespace zeb::toolkit {

class Form;

enum class ControlKind {
  Label, CommandButton, CheckBox, OptionButton, TextBox, ListBox, DriveList, FolderList,
  PictureBox, Image, Shape, Timer, ProgressBar, AnimatedPicture,
};

// "label", "button", ... as transcripts and messages name the kinds.
std::string_view KindName(ControlKind kind);

class Control : public PropertyOwner {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Form& form() const { return form_; }
  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  // A number that stays the same for this control in every run: its place
  // in the order the form's controls were made, from 1.
  int id() const { return id_; }

  Property<int> left{this, PropertyId::Left};
  Property<int> top{this, PropertyId::Top};
  Property<int> width{this, PropertyId::Width};
  Property<int> height{this, PropertyId::Height};
  Property<bool> visible{this, PropertyId::Visible, true};
  Property<bool> enabled{this, PropertyId::Enabled, true};
  Property<int> tabIndex{this, PropertyId::TabIndex};
  Property<bool> tabStop{this, PropertyId::TabStop, true};
  Property<Color> foreColor;
  Property<Color> backColor;
  Property<MousePointer> mousePointer{this, PropertyId::MousePointer, MousePointer::Default};
  Property<std::string> fontName{this, PropertyId::FontName, Font{}.name};
  Property<double> fontSize{this, PropertyId::FontSize, Font{}.size};
  Property<bool> fontBold{this, PropertyId::FontBold};
  Property<bool> fontItalic{this, PropertyId::FontItalic};
  Property<bool> fontUnderline{this, PropertyId::FontUnderline};
  Property<int> fontCharset{this, PropertyId::FontCharset, Font{}.charset};

  Font font() const;
  void SetFont(const Font& font);
  void Move(int newLeft, int newTop);
  void Move(int newLeft, int newTop, int newWidth, int newHeight);
  void SetFocus();

  // A double click of the user's (or of an automation tool's).
  void DoubleClick() { RaiseDblClick(); }

  // The text the user sees on the control: a caption, a text box's text,
  // the chosen entry of a list. Empty for controls without text.
  virtual std::string DisplayText() const { return {}; }

  void PropertyChanged(PropertyId id) final;

 protected:
  Control(Form& form, std::string name, ControlKind kind, Color back, Color fore);

  // A control's own rules after one of its properties changed (events,
  // fitting its size); the backend has been told already.
  virtual void AfterChange(PropertyId) {}

  // Raise the control's events on its form; nothing happens while the form
  // is not loaded.
  void RaiseClick();
  void RaiseDblClick();
  void RaiseChange();

 private:
  Form& form_;
  std::string name_;
  ControlKind kind_;
  int id_;
};

}  // namespace zeb::toolkit
