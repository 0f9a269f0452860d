// The win32 backend on real windows: what UI automation sees (classes,
// texts, ids, states, places), the splash window's frame, clicks and keys
// from outside, modal loops, the close box, timers, drawing, and exceptions
// thrown by event handlers.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "demo_forms.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/win32/form_window.h"
#include "forms/win32/win32_backend.h"

namespace zeb::toolkit {
namespace {

using win32::Win32Backend;

struct Stop {};  // what a handler throws, as the program's end does

class Probe : public Form {
 public:
  Probe(Backend& backend, std::string name) : Form(backend, std::move(name)) {}

  Label lblMessage{*this, "lblMessage"};
  CommandButton cmdYes{*this, "cmdYes"};
  CommandButton cmdNo{*this, "cmdNo"};
  CheckBox chkRemember{*this, "chkRemember"};
  OptionButton optAgree{*this, "optAgree"};
  TextBox txtFolder{*this, "txtFolder"};
  ListBox lstItems{*this, "lstItems"};
  ProgressBar prgBusy{*this, "prgBusy"};
  Timer tmrTick{*this, "tmrTick"};

  std::vector<std::string> log;
  std::function<void()> onTimer;
  std::function<void()> onActivate;
  bool refuseClose = false;

 protected:
  void Design() override {
    caption = name() + " \xC3\x9C";  // "Ü": the caption goes to Windows as UTF-16
    borderStyle = BorderStyle::FixedDialog;
    startUpPosition = StartUpPosition::CenterScreen;
    width = 6000;
    height = 4500;
    lblMessage.Move(120, 120, 5000, 300);
    lblMessage.caption = "Message";
    cmdYes.Move(120, 3000, 1200, 375);
    cmdYes.caption = "&Yes";
    cmdYes.isDefault = true;
    cmdNo.Move(1500, 3000, 1200, 375);
    cmdNo.caption = "&No";
    cmdNo.isCancel = true;
    chkRemember.Move(120, 600, 3000, 255);
    chkRemember.caption = "Remember";
    optAgree.Move(120, 900, 3000, 255);
    optAgree.caption = "Agree";
    txtFolder.Move(120, 1200, 4000, 285);
    txtFolder.text = "C:\\Apps";
    lstItems.Move(120, 1560, 3000, 600);
    for (const char* item : {"one", "two", "three"}) lstItems.AddItem(item);
    prgBusy.Move(120, 2400, 4000, 255);
    tmrTick.interval = 20;
    tmrTick.enabled = false;
  }
  void OnActivate() override {
    log.push_back("activate " + name());
    if (onActivate) onActivate();
  }
  void OnQueryUnload(bool& cancel, UnloadMode mode) override {
    log.push_back("query-unload " + std::to_string(static_cast<int>(mode)));
    cancel = refuseClose;
  }
  void OnKeyDown(int& keyCode, int shiftMask) override {
    log.push_back("key " + std::to_string(keyCode) + " " + std::to_string(shiftMask));
  }
  void OnClick(Control& sender) override {
    log.push_back("click " + sender.name());
    if (&sender == &cmdYes || &sender == &cmdNo) Hide();
  }
  void OnChange(Control& sender) override { log.push_back("change " + sender.name() + " " + sender.DisplayText()); }
  void OnTimer(Timer&) override {
    if (onTimer) onTimer();
  }
};

HWND WindowOf(const Form& form) { return static_cast<win32::FormWindow*>(form.peer())->hwnd(); }

HWND ChildOf(const Control& control) { return GetDlgItem(WindowOf(control.form()), 1000 + control.id()); }

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  CharUpperW(name);
  return name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

bool Contains(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(Win32Toolkit, ControlsAreRealWindowsThatAutomationCanRead) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Show();
  form.chkRemember.value = kChecked;
  form.lstItems.listIndex = 1;
  form.prgBusy.value = 40;
  form.optAgree.visible = false;

  HWND window = FindWindowW(win32::kFormClassName, L"Probe \u00DC");
  ASSERT_EQ(window, WindowOf(form));
  struct Expected {
    const Control& control;
    std::wstring className;
    std::wstring text;
  } expected[] = {
      {form.lblMessage, L"STATIC", L"Message"},   {form.cmdYes, L"BUTTON", L"&Yes"},
      {form.chkRemember, L"BUTTON", L"Remember"}, {form.txtFolder, L"EDIT", L"C:\\Apps"},
      {form.lstItems, L"LISTBOX", L""},           {form.prgBusy, L"MSCTLS_PROGRESS32", L""},
  };
  const win32::PixelScale& scale = ui.scale();
  for (const Expected& e : expected) {
    HWND child = ChildOf(e.control);
    ASSERT_NE(child, nullptr) << e.control.name();
    EXPECT_EQ(ClassOf(child), e.className) << e.control.name();
    if (!e.text.empty()) {
      EXPECT_EQ(TextOf(child), e.text) << e.control.name();
    }
    EXPECT_TRUE(IsWindowVisible(child)) << e.control.name();
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, scale.X(e.control.left())) << e.control.name();
    EXPECT_EQ(rect.top, scale.Y(e.control.top())) << e.control.name();
  }
  EXPECT_EQ(SendMessageW(ChildOf(form.chkRemember), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(ChildOf(form.lstItems), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(ChildOf(form.lstItems), LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(ChildOf(form.prgBusy), PBM_GETPOS, 0, 0), 40);
  EXPECT_FALSE(IsWindowVisible(ChildOf(form.optAgree)));
  EXPECT_EQ(GetWindowLongW(ChildOf(form.cmdYes), GWL_STYLE) & BS_DEFPUSHBUTTON, BS_DEFPUSHBUTTON);
  form.cmdYes.caption = "Ja";
  EXPECT_EQ(TextOf(ChildOf(form.cmdYes)), L"Ja");
}

TEST(Win32Toolkit, TheSplashHasAThinBorderNoTitleBarAndNoTaskbarButton) {
  Win32Backend ui;
  demo::Log log;
  demo::DemoSplash splash(ui, log);
  splash.Show();
  HWND window = WindowOf(splash);
  LONG style = GetWindowLongW(window, GWL_STYLE);
  LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
  EXPECT_NE(style & WS_POPUP, 0);
  EXPECT_EQ(style & WS_CAPTION, WS_BORDER);  // the border and no title bar
  EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);
  HWND owner = GetWindow(window, GW_OWNER);
  ASSERT_NE(owner, nullptr);  // owned by a hidden window: no taskbar button
  EXPECT_FALSE(IsWindowVisible(owner));

  const win32::PixelScale& scale = ui.scale();
  RECT outer;
  RECT inner;
  GetWindowRect(window, &outer);
  GetClientRect(window, &inner);
  EXPECT_EQ(outer.right - outer.left, scale.X(6375));
  EXPECT_EQ(outer.bottom - outer.top, scale.Y(2655));
  EXPECT_EQ(inner.right, scale.X(splash.ScaleWidth()));
  EXPECT_EQ(splash.left(), (ui.ScreenSize().width - 6375) / 2);
  EXPECT_EQ(outer.left, scale.X(splash.left()));

  ui.RunMessageLoop();  // the fade, the wait, and the splash unloads itself
  EXPECT_EQ(log, (demo::Log{"splash done"}));
  EXPECT_FALSE(IsWindow(window));
}

TEST(Win32Toolkit, ClicksAndTextFromAnotherProgramRaiseTheEvents) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Show();
  form.log.clear();
  SendMessageW(ChildOf(form.chkRemember), BM_CLICK, 0, 0);
  SendMessageW(ChildOf(form.optAgree), BM_CLICK, 0, 0);
  SendMessageW(ChildOf(form.txtFolder), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"D:\\Tools"));
  SendMessageW(ChildOf(form.lstItems), LB_SETCURSEL, 2, 0);
  SendMessageW(WindowOf(form), WM_COMMAND, MAKEWPARAM(1000 + form.lstItems.id(), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(ChildOf(form.lstItems)));
  SendMessageW(ChildOf(form.cmdNo), BM_CLICK, 0, 0);
  EXPECT_EQ(form.log, (std::vector<std::string>{"click chkRemember", "click optAgree",
                                                "change txtFolder D:\\Tools", "click lstItems",
                                                "click cmdNo"}));
  EXPECT_EQ(form.chkRemember.value(), kChecked);
  EXPECT_EQ(SendMessageW(ChildOf(form.chkRemember), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(form.optAgree.value());
  EXPECT_EQ(form.txtFolder.text(), "D:\\Tools");
  EXPECT_EQ(form.lstItems.listIndex(), 2);
  EXPECT_FALSE(form.visible());
  EXPECT_FALSE(IsWindowVisible(WindowOf(form)));
}

TEST(Win32Toolkit, AModalFormDisablesTheOtherFormsUntilItHides) {
  Win32Backend ui;
  Probe main(ui, "Main");
  Probe dialog(ui, "Dialog");
  main.Show();
  bool mainEnabledMeanwhile = true;
  dialog.onTimer = [&] {
    dialog.tmrTick.enabled = false;
    mainEnabledMeanwhile = IsWindowEnabled(WindowOf(main)) != FALSE;
    PostMessageW(ChildOf(dialog.cmdYes), BM_CLICK, 0, 0);
  };
  dialog.Load();
  dialog.tmrTick.enabled = true;
  dialog.Show(ShowMode::Modal, &main);
  EXPECT_FALSE(mainEnabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(WindowOf(main)));
  EXPECT_EQ(GetWindow(WindowOf(dialog), GW_OWNER), WindowOf(main));
  EXPECT_TRUE(dialog.loaded());
  EXPECT_FALSE(dialog.visible());
  EXPECT_TRUE(Contains(dialog.log, "click cmdYes"));
}

TEST(Win32Toolkit, ExceptionsFromHandlersComeOutWhereTheFormWasShown) {
  Win32Backend ui;
  Probe main(ui, "Main");
  Probe dialog(ui, "Dialog");
  main.Show();

  dialog.onTimer = [] { throw Stop{}; };
  dialog.Load();
  dialog.tmrTick.enabled = true;
  EXPECT_THROW(dialog.Show(ShowMode::Modal, &main), Stop);
  EXPECT_TRUE(IsWindowEnabled(WindowOf(main)));  // the modal state ended all the same
  dialog.Unload();

  main.onTimer = [] { throw Stop{}; };
  main.tmrTick.enabled = true;
  EXPECT_THROW(ui.RunMessageLoop(), Stop);
  main.tmrTick.enabled = false;

  Probe third(ui, "Third");
  third.onActivate = [] { throw Stop{}; };
  EXPECT_THROW(third.Show(), Stop);
}

TEST(Win32Toolkit, KeyPreviewAndTheDialogKeys) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Show();
  HWND edit = ChildOf(form.txtFolder);
  const LPARAM altContext = 1 << 29;

  PostMessageW(edit, WM_SYSKEYDOWN, VK_F11, altContext);
  ui.PumpMessages();
  EXPECT_FALSE(Contains(form.log, "key 122 4"));  // no key preview: the control has it

  form.keyPreview = true;
  PostMessageW(edit, WM_SYSKEYDOWN, VK_F12, altContext);
  ui.PumpMessages();
  EXPECT_TRUE(Contains(form.log, "key 123 4"));

  PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
  ui.PumpMessages();
  EXPECT_TRUE(Contains(form.log, "click cmdNo"));  // the cancel button

  form.Show();
  PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
  ui.PumpMessages();
  EXPECT_TRUE(Contains(form.log, "click cmdYes"));  // the default button
}

TEST(Win32Toolkit, ActivateComesWhenAnotherFormOfTheProgramWasActive) {
  Win32Backend ui;
  std::vector<std::string> log;
  Probe first(ui, "First");
  Probe second(ui, "Second");
  first.onActivate = [&] { log.push_back("first"); };
  second.onActivate = [&] { log.push_back("second"); };
  first.Show();
  second.Show();
  ui.PumpMessages();
  second.Hide();  // the first form becomes active again
  ui.PumpMessages();
  second.Show();
  ui.PumpMessages();
  second.Unload();
  ui.PumpMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second", "first"}));
}

TEST(Win32Toolkit, TheCloseBoxAsksQueryUnload) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Show();
  HWND window = WindowOf(form);
  form.refuseClose = true;
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(form.loaded());
  form.refuseClose = false;
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "query-unload 0"), 2);
}

TEST(Win32Toolkit, TimersRunUntilTheyStop) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  int ticks = 0;
  form.onTimer = [&] {
    if (++ticks == 3) form.Unload();
  };
  form.Load();
  form.tmrTick.enabled = true;
  ui.RunMessageLoop();  // a hidden form with a running timer keeps the loop going
  EXPECT_EQ(ticks, 3);
}

TEST(Win32Toolkit, TransparentLabelsShowTheFormBeneath) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Load();
  form.backColor = Color::Rgb(255, 0, 0);
  form.lblMessage.backStyle = BackStyle::Transparent;
  form.lblMessage.caption = "";
  form.Show();
  auto colourAt = [&](HWND window) {
    RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(window);
    COLORREF colour = GetPixel(dc, 3, 3);
    ReleaseDC(window, dc);
    return colour;
  };
  EXPECT_EQ(colourAt(ChildOf(form.lblMessage)), RGB(255, 0, 0));
  form.backColor = Color::Rgb(0, 128, 0);
  EXPECT_EQ(colourAt(ChildOf(form.lblMessage)), RGB(0, 128, 0));
  form.lblMessage.backStyle = BackStyle::Opaque;
  form.lblMessage.backColor = colors::White;
  EXPECT_EQ(colourAt(ChildOf(form.lblMessage)), RGB(255, 255, 255));
}

TEST(Win32Toolkit, AWrappedLabelGrowsWithItsTextAndTheNoticeWithIt) {
  Win32Backend ui;
  Font twelve{"Arial", 12, false, false, false, charset::Ansi};
  Size one = ui.MeasureText("Line", twelve, 0);
  EXPECT_EQ(ui.MeasureText("Line\r\nLine", twelve, 0).height, 2 * one.height);
  EXPECT_GT(ui.MeasureText("Some words that wrap", twelve, 1200).height, one.height);

  demo::Log log;
  demo::DemoNotice shortNotice(ui, log);
  shortNotice.message = "Short.";
  shortNotice.Load();
  demo::DemoNotice longNotice(ui, log);
  longNotice.message = "A message long enough to wrap over several lines of the notice, the way the "
                       "setup program's failure messages do when they explain what went wrong.";
  longNotice.Load();
  EXPECT_EQ(shortNotice.lblMessage.height(), one.height);
  EXPECT_GT(longNotice.lblMessage.height(), 2 * one.height);
  EXPECT_EQ(longNotice.lblMessage.width(), 6612);
  EXPECT_GT(longNotice.height(), shortNotice.height());
  EXPECT_EQ(longNotice.cmdOK.top(), longNotice.lblMessage.top() + longNotice.lblMessage.height() + 200);
}

TEST(Win32Toolkit, SelectAllSelectsTheWholeTextOfTheBox) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Show();
  form.txtFolder.text = "D:\\Tools";
  form.txtFolder.SelectAll();
  DWORD start = 1;
  DWORD end = 0;
  SendMessageW(ChildOf(form.txtFolder), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 8u);
}

// The form's own entries follow the window menu's after a separator; the
// menu's command runs the handler, and the window's own commands still work.
TEST(Win32Toolkit, SystemMenuEntriesOfTheFormsOwn) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  form.Show();
  int about = 0;
  int help = 0;
  form.AddSystemMenuEntry("About This Install", [&] { ++about; });
  form.AddSystemMenuEntry("Help", [&] { ++help; });
  HMENU menu = GetSystemMenu(WindowOf(form), FALSE);
  ASSERT_NE(menu, nullptr);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 3);
  wchar_t text[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(count - 2), text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"About This Install");
  EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 3), MF_BYPOSITION) & MF_SEPARATOR,
            static_cast<UINT>(MF_SEPARATOR));
  SendMessageW(WindowOf(form), WM_SYSCOMMAND, GetMenuItemID(menu, count - 1), 0);
  SendMessageW(WindowOf(form), WM_SYSCOMMAND, GetMenuItemID(menu, count - 2), 0);
  EXPECT_EQ(about, 1);
  EXPECT_EQ(help, 1);
  // Loaded again, the window has only its own entries.
  form.Unload();
  form.Show();
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(WindowOf(form), FALSE)), count - 3);
  SendMessageW(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(form.loaded());
}

// A picture of decoded pixels is drawn as it is, pixel for pixel, at its
// image's place.
TEST(Win32Toolkit, AnImageShowsItsPixels) {
  Win32Backend ui;
  Probe form(ui, "Probe");
  Image& image = form.Add<Image>("imgPicture");
  form.Show();
  image.Move(5160, 600, 600, 300);  // right of the other controls: 40 x 20 pixels at 96 dpi
  std::vector<std::uint32_t> pixels(40 * 20, 0x2050A0);
  pixels[0] = 0xFF0000;
  image.picture = Picture::FromPixels(40, 20, pixels);
  RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC dc = GetDC(WindowOf(form));
  const int left = MulDiv(5160, GetDeviceCaps(dc, LOGPIXELSX), 1440);
  const int top = MulDiv(600, GetDeviceCaps(dc, LOGPIXELSY), 1440);
  EXPECT_EQ(GetPixel(dc, left, top), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, left + 20, top + 10), RGB(0x20, 0x50, 0xA0));
  EXPECT_NE(GetPixel(dc, left + 45, top + 10), RGB(0x20, 0x50, 0xA0));
  ReleaseDC(WindowOf(form), dc);
}

}  // namespace
}  // namespace zeb::toolkit
