// The updater's small window: what it is doing, a progress bar and a
// Cancel button. Everything runs on the one thread: the work calls Pump()
// between steps, which dispatches the window's messages.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/windows_api.h"

namespace zeb::updater {

class UpdaterWindow {
 public:
  UpdaterWindow();
  ~UpdaterWindow();
  UpdaterWindow(const UpdaterWindow&) = delete;
  UpdaterWindow& operator=(const UpdaterWindow&) = delete;

  void SetText(const std::string& text);
  // `total` 0: the size is not known, the bar stays empty.
  void SetProgress(std::uint64_t done, std::uint64_t total);
  // Dispatches waiting messages; false once the user cancelled.
  bool Pump();
  bool Cancelled() const { return cancelled_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  void Paint();

  HWND window_ = nullptr;
  HWND label_ = nullptr;
  HWND cancel_ = nullptr;
  HFONT font_ = nullptr;
  unsigned permille_ = 0;
  bool cancelled_ = false;
};

}  // namespace zeb::updater
