// The least of the user interface that operations outside the form toolkit
// need: a system message box, and letting pending window messages run while
// an operation waits. The forms themselves live in the toolkit.
#pragma once

#include <cstdint>
#include <string>

namespace zeb::platform {

// MessageBox flags and results, Windows' own values.
namespace message_box {
inline constexpr std::uint32_t Ok = 0x0;
inline constexpr std::uint32_t OkCancel = 0x1;
inline constexpr std::uint32_t YesNo = 0x4;
inline constexpr std::uint32_t IconError = 0x10;
inline constexpr std::uint32_t IconQuestion = 0x20;
inline constexpr std::uint32_t IconWarning = 0x30;
inline constexpr std::uint32_t IconInformation = 0x40;
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;
}  // namespace message_box

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  virtual int ShowMessageBox(const std::string& text, const std::string& caption,
                             std::uint32_t flags) = 0;
  // Lets pending window messages run (DoEvents).
  virtual void PumpMessages() = 0;
  // Waits the given time on a waitable timer of that name while window
  // messages go on being dispatched.
  virtual void WaitPumpingMessages(const std::string& timerName, std::uint32_t milliseconds) = 0;
};

}  // namespace zeb::platform
