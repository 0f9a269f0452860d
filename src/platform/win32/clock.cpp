#include "platform/win32/clock.h"

#include "platform/win32/runtime_library.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

platform::LocalTime RealClock::Now() {
  SYSTEMTIME time{};
  ::GetLocalTime(&time);
  return {time.wYear, time.wMonth, time.wDayOfWeek, time.wDay,
          time.wHour, time.wMinute, time.wSecond,   time.wMilliseconds};
}

std::uint64_t RealClock::TickCount() {
  // GetTickCount64 (Vista and later) does not wrap after 49.7 days.
  using GetTickCount64Function = ULONGLONG(WINAPI*)();
  auto tickCount64 = FindImportedFunction<GetTickCount64Function>(L"kernel32.dll", "GetTickCount64");
  return tickCount64 != nullptr ? tickCount64() : ::GetTickCount();
}

void RealClock::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

}  // namespace zeb::win32
