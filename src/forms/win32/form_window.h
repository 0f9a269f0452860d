// A loaded form as a real window: a top-level window of its own class with
// a child window for each control that has one. Its window procedure turns
// Windows' messages into the model's events (clicks, changes, timers, the
// close box, activation) and draws what the form draws itself. No exception
// leaves it: the backend keeps the first one and the message loop throws it
// again once the message is done.
#pragma once

#include <windows.h>

#include <map>

#include "forms/backend.h"

namespace zeb::toolkit {
class AnimatedPicture;
class Timer;
}

namespace zeb::toolkit::win32 {

class Win32Backend;

inline constexpr wchar_t kFormClassName[] = L"ZebSetupForm";
// The command of the first of a form's own system-menu entries.
inline constexpr UINT_PTR kFirstSystemMenuCommand = 0x0100;

struct FrameStyle {
  DWORD style = 0;
  DWORD exStyle = 0;
};

// The window styles of a form's frame: a popup window with a title bar or
// none, a thin, dialog or sizing border, and no taskbar button unless asked.
FrameStyle FrameStyleOf(const Form& form);

class FormWindow final : public FormPeer {
 public:
  FormWindow(Win32Backend& backend, Form& form);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;
  ~FormWindow() override;

  HWND hwnd() const { return hwnd_; }
  Form& form() const { return form_; }

  void FormChanged(PropertyId id) override;
  void ControlChanged(Control& control, PropertyId id) override;
  void ControlAdded(Control& control) override;
  void ControlRemoved(Control& control) override;
  void Show(Form* owner) override;
  void Hide() override;
  void SetFocus(Control& control) override;
  void SelectAllText(Control& control) override;
  void SystemMenuChanged() override;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void OnCommand(int id, int code);
  void OnActivate(bool active);
  void Paint();
  void DrawItem(const DRAWITEMSTRUCT& item);
  LRESULT ColourControl(HDC dc, HWND child);
  bool SetCursorOver(HWND over);
  void ClickPicture(LPARAM position, bool twice);
  bool ChooseSystemMenuEntry(WPARAM command);

  void CreateChild(Control& control);
  void DestroyChild(const Control& control);
  void SyncTimer(Timer& timer);
  void SyncAnimation(AnimatedPicture& animation);
  void ApplyFrame();
  void PlaceWindow(UINT extraFlags = 0);
  void ReorderTabs();
  void RedrawAll();
  Control* ControlById(int controlId) const;
  Control* ControlByWindow(HWND child) const;

  Win32Backend& backend_;
  Form& form_;
  HWND hwnd_ = nullptr;
  std::map<const Control*, HWND> children_;
  HWND savedFocus_ = nullptr;
};

}  // namespace zeb::toolkit::win32
