#include "forms/control.h"

#include "forms/form.h"

namespace zeb::toolkit {

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::CommandButton: return "button";
    case ControlKind::CheckBox: return "check";
    case ControlKind::OptionButton: return "option";
    case ControlKind::TextBox: return "text";
    case ControlKind::ListBox: return "list";
    case ControlKind::DriveList: return "drives";
    case ControlKind::FolderList: return "folders";
    case ControlKind::PictureBox: return "picture";
    case ControlKind::Image: return "image";
    case ControlKind::Shape: return "shape";
    case ControlKind::Timer: return "timer";
    case ControlKind::ProgressBar: return "progress";
    case ControlKind::AnimatedPicture: return "animation";
  }
  return "control";
}

Control::Control(Form& form, std::string name, ControlKind kind, Color back, Color fore)
    : foreColor(this, PropertyId::ForeColor, fore),
      backColor(this, PropertyId::BackColor, back),
      form_(form),
      name_(std::move(name)),
      kind_(kind),
      id_(form.Register(*this)) {
  tabIndex = id_;
}

Control::~Control() { form_.Unregister(*this); }

Font Control::font() const {
  return Font{fontName(), fontSize(), fontBold(), fontItalic(), fontUnderline(), fontCharset()};
}

void Control::SetFont(const Font& font) {
  fontName = font.name;
  fontSize = font.size;
  fontBold = font.bold;
  fontItalic = font.italic;
  fontUnderline = font.underline;
  fontCharset = font.charset;
}

void Control::Move(int newLeft, int newTop) {
  left = newLeft;
  top = newTop;
}

void Control::Move(int newLeft, int newTop, int newWidth, int newHeight) {
  Move(newLeft, newTop);
  width = newWidth;
  height = newHeight;
}

void Control::SetFocus() {
  if (FormPeer* peer = form_.peer()) peer->SetFocus(*this);
}

void Control::PropertyChanged(PropertyId id) {
  form_.ControlChanged(*this, id);
  AfterChange(id);
}

void Control::RaiseClick() { form_.RaiseClick(*this); }
void Control::RaiseDblClick() { form_.RaiseDblClick(*this); }
void Control::RaiseChange() { form_.RaiseChange(*this); }

}  // namespace zeb::toolkit
