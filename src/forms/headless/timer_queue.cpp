#include "forms/headless/timer_queue.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb::toolkit::headless {

void TimerQueue::Schedule(Timer& timer, std::int64_t now) {
  Remove(timer);
  if (timer.running()) entries_.push_back(Entry{&timer, now + timer.interval(), nextOrder_++});
}

void TimerQueue::Remove(const Timer& timer) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.timer == &timer; });
}

void TimerQueue::RemoveForm(const Form& form) {
  std::erase_if(entries_, [&](const Entry& entry) { return &entry.timer->form() == &form; });
}

std::optional<TimerQueue::Due> TimerQueue::Next(std::int64_t limit) const {
  const Entry* first = nullptr;
  for (const Entry& entry : entries_) {
    if (entry.due > limit || entry.timer->firing()) continue;
    if (first == nullptr || entry.due < first->due ||
        (entry.due == first->due && entry.order < first->order)) {
      first = &entry;
    }
  }
  if (first == nullptr) return std::nullopt;
  return Due{first->timer, first->due};
}

}  // namespace zeb::toolkit::headless
