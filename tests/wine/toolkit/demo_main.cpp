// toolkit_demo: shows the demo forms on real windows and, when the main
// window is closed, prints what happened, one event a line. End-to-end tests
// drive it with uidriver; "--no-splash" goes straight to the main window.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "demo_forms.h"
#include "forms/win32/win32_backend.h"

int wmain(int argc, wchar_t** argv) {
  using namespace zeb::toolkit;
  win32::Win32Backend ui;
  demo::Log log;
  demo::DemoSplash splash(ui, log);
  demo::DemoNotice notice(ui, log);
  demo::DemoMain main(ui, log, notice);
  if (argc < 2 || std::wcscmp(argv[1], L"--no-splash") != 0) {
    splash.Show();
    ui.RunMessageLoop();  // until the splash has faded and gone
  }
  main.Show();
  ui.RunMessageLoop();
  for (const std::string& line : log) std::printf("%s\n", line.c_str());
  return 0;
}
