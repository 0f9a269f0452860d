#include "platform/sim/sim_user_interface.h"

namespace zeb::sim {

int FirstButton(std::uint32_t flags) {
  namespace mb = platform::message_box;
  switch (flags & 0xF) {
    case 2:
      return 3;  // MB_ABORTRETRYIGNORE: Abort
    case 3:      // MB_YESNOCANCEL
    case mb::YesNo:
      return mb::IdYes;
    case 5:
      return 4;  // MB_RETRYCANCEL: Retry
    default:
      return mb::IdOk;
  }
}

int SimUserInterface::ShowMessageBox(const std::string& text, const std::string& caption,
                                     std::uint32_t flags) {
  MessageBoxRecord box{text, caption, flags, 0};
  box.answer = responder_ ? responder_(box) : FirstButton(flags);
  boxes_.push_back(box);
  return box.answer;
}

}  // namespace zeb::sim
