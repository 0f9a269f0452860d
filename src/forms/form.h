// A form: a window of the program with its controls and its events.
//
// A form is a class that derives from Form, declares its controls as members
// and overrides the events it handles:
//
//   class CreateDir : public toolkit::Form {
//    public:
//     explicit CreateDir(toolkit::Backend& backend) : Form(backend, "CreateDir") {}
//     toolkit::Label lblMessage{*this, "lblMessage"};
//     toolkit::CommandButton cmdYes{*this, "cmdYes"};
//     bool Create = false;
//
//    protected:
//     void Design() override { caption = "Create Folder?"; cmdYes.caption = "Yes"; ... }
//     void OnClick(toolkit::Control& sender) override {
//       if (&sender == &cmdYes) { Create = true; Hide(); }
//     }
//   };
//
// Load() makes the form's realisation and raises Load; Show() loads and
// shows it (Modal returns once it is hidden or unloaded); Unload() asks
// QueryUnload and Unload and takes it down. A form can be loaded again;
// Design() then sets the designed values anew.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/backend.h"
#include "forms/control.h"
#include "forms/events.h"
#include "forms/picture.h"
#include "forms/property.h"
#include "forms/types.h"

namespace zeb::toolkit {

class Timer;

class Form : public PropertyOwner {
 public:
  Form(Backend& backend, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& name() const { return name_; }
  Backend& backend() const { return backend_; }

  Property<std::string> caption{this, PropertyId::Caption};
  // The outer size and place of the window, frame and title bar included.
  Property<int> left{this, PropertyId::Left};
  Property<int> top{this, PropertyId::Top};
  Property<int> width{this, PropertyId::Width, 4800};
  Property<int> height{this, PropertyId::Height, 3600};
  Property<bool> enabled{this, PropertyId::Enabled, true};
  Property<Color> backColor{this, PropertyId::BackColor, colors::ButtonFace};
  Property<Color> foreColor{this, PropertyId::ForeColor, colors::ButtonText};
  Property<MousePointer> mousePointer{this, PropertyId::MousePointer, MousePointer::Default};
  Property<std::string> fontName{this, PropertyId::FontName, Font{}.name};
  Property<double> fontSize{this, PropertyId::FontSize, Font{}.size};
  Property<bool> fontBold{this, PropertyId::FontBold};
  Property<bool> fontItalic{this, PropertyId::FontItalic};
  Property<bool> fontUnderline{this, PropertyId::FontUnderline};
  Property<int> fontCharset{this, PropertyId::FontCharset, Font{}.charset};
  Property<BorderStyle> borderStyle{this, PropertyId::BorderStyle, BorderStyle::Sizable};
  Property<bool> controlBox{this, PropertyId::ControlBox, true};
  Property<bool> minButton{this, PropertyId::MinButton, true};
  Property<bool> maxButton{this, PropertyId::MaxButton, true};
  Property<bool> showInTaskbar{this, PropertyId::ShowInTaskbar, true};
  // The form sees key presses before its controls do (OnKeyDown).
  Property<bool> keyPreview{this, PropertyId::KeyPreview};
  Property<StartUpPosition> startUpPosition{this, PropertyId::StartUpPosition,
                                            StartUpPosition::WindowsDefault};
  Property<Picture> icon{this, PropertyId::Icon};

  Font font() const;
  void SetFont(const Font& font);
  void Move(int newLeft, int newTop, int newWidth, int newHeight);
  // A window has a title bar unless it has no border, or has no caption, no
  // control box and no minimise or maximise button.
  bool HasTitleBar() const;
  // The inner area, in twips.
  int ScaleWidth() const;
  int ScaleHeight() const;

  void Load();
  void Show(ShowMode mode = ShowMode::Modeless, Form* owner = nullptr);
  void Hide();
  // Asks QueryUnload (with the mode) and Unload; false when either
  // cancelled. Unloading a form that is not loaded does nothing.
  bool Unload(UnloadMode mode = UnloadMode::Code);
  bool loaded() const { return peer_ != nullptr; }
  bool visible() const { return visible_; }
  Form* owner() const { return owner_; }

  const std::vector<Control*>& controls() const { return controls_; }
  Control* FindControl(std::string_view name) const;
  // A control made while the program runs; the form owns it.
  template <class T>
  T& Add(std::string name) {
    auto control = std::make_unique<T>(*this, std::move(name));
    T& result = *control;
    added_.push_back(std::move(control));
    if (peer_) peer_->ControlAdded(result);
    return result;
  }
  // Entries the form adds to its window's system menu, below the window's
  // own entries; choosing one runs its handler. Loading the form starts
  // with none; an entry with a caption the menu has already is not added
  // again.
  struct SystemMenuEntry {
    std::string caption;
    std::function<void()> chosen;
  };
  void AddSystemMenuEntry(std::string entryCaption, std::function<void()> chosen);
  const std::vector<SystemMenuEntry>& systemMenuEntries() const { return systemMenu_; }

  // The default and the cancel button, when the form has one.
  Control* DefaultButton() const;
  Control* CancelButton() const;

  // What the backends report: the form became the active one, a key was
  // pressed, the close box was used. A key handler may set keyCode to 0 to
  // swallow the key.
  void Activated();
  void KeyDown(int& keyCode, int shiftMask);
  bool RequestClose(UnloadMode mode = UnloadMode::ControlMenu);
  // The user chose the entry of systemMenuEntries() at `index`.
  void SystemMenuChosen(std::size_t index);

  // The realisation, while loaded (backends use it to reach each other).
  FormPeer* peer() const { return peer_.get(); }

  void PropertyChanged(PropertyId id) override;

 protected:
  // Sets the designed values of the form and its controls; runs before
  // every load.
  virtual void Design() {}
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnQueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
  virtual void OnUnload(bool& /*cancel*/) {}
  virtual void OnKeyDown(int& /*keyCode*/, int /*shiftMask*/) {}
  virtual void OnClick(Control& /*sender*/) {}
  virtual void OnDblClick(Control& /*sender*/) {}
  virtual void OnChange(Control& /*sender*/) {}
  virtual void OnTimer(Timer& /*sender*/) {}

 private:
  friend class Control;
  friend class Timer;

  int Register(Control& control);
  void Unregister(Control& control);
  void ControlChanged(Control& control, PropertyId id);
  void RaiseClick(Control& sender);
  void RaiseDblClick(Control& sender);
  void RaiseChange(Control& sender);
  void RaiseTimer(Timer& sender);
  void PlaceAtStart();

  Backend& backend_;
  std::string name_;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> added_;
  std::vector<SystemMenuEntry> systemMenu_;
  int lastId_ = 0;
  std::unique_ptr<FormPeer> peer_;
  bool visible_ = false;
  bool placed_ = false;
  Form* owner_ = nullptr;
};

}  // namespace zeb::toolkit
