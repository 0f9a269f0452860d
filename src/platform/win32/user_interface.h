// The system message box and a turn of the message loop.
#pragma once

#include "platform/user_interface.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealUserInterface final : public platform::UserInterface {
 public:
  int ShowMessageBox(const std::string& text, const std::string& caption,
                     std::uint32_t flags) override;
  void PumpMessages() override;
  void WaitPumpingMessages(const std::string& timerName, std::uint32_t milliseconds) override;
};

}  // namespace zeb::win32
