// The least user interface of the simulated computer: message boxes are
// answered by a responder (the first button without one) and recorded;
// message pumping is counted.
#pragma once

#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/sim/records.h"
#include "platform/user_interface.h"

namespace zeb::sim {

class SimUserInterface final : public platform::UserInterface {
 public:
  using Responder = std::function<int(const MessageBoxRecord&)>;

  explicit SimUserInterface(platform::Clock& clock) : clock_(clock) {}

  int ShowMessageBox(const std::string& text, const std::string& caption,
                     std::uint32_t flags) override;
  void PumpMessages() override { ++pumpCount_; }
  // The clock advances by the time; the wait counts as one pump.
  void WaitPumpingMessages(const std::string& timerName, std::uint32_t milliseconds) override {
    waits_.push_back(timerName);
    clock_.Sleep(milliseconds);
    ++pumpCount_;
  }

  void SetResponder(Responder responder) { responder_ = std::move(responder); }
  const std::vector<MessageBoxRecord>& boxes() const { return boxes_; }
  int pumpCount() const { return pumpCount_; }
  // The timer names of every WaitPumpingMessages, in order.
  const std::vector<std::string>& waits() const { return waits_; }

 private:
  platform::Clock& clock_;
  std::vector<std::string> waits_;
  Responder responder_;
  std::vector<MessageBoxRecord> boxes_;
  int pumpCount_ = 0;
};

// The button pressed when nobody answers: the first of the box's buttons.
int FirstButton(std::uint32_t flags);

}  // namespace zeb::sim
