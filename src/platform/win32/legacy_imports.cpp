// Windows before Vista has no GetTickCount64, yet the thread support the
// compiler's run-time library brings calls it. This gives that call a
// target of our own, so the x86 programs still load on those systems: the
// real function where Windows has it, GetTickCount elsewhere.
#include <windows.h>

namespace {

ULONGLONG WINAPI TickCount64() {
  using Function = ULONGLONG(WINAPI*)();
  const auto real = reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64")));
  return real ? real() : GetTickCount();
}

}  // namespace

// The import slot the run-time library's code jumps through.
extern "C" ULONGLONG(WINAPI* const ImportedGetTickCount64)() __asm__("__imp__GetTickCount64@0");
extern "C" ULONGLONG(WINAPI* const ImportedGetTickCount64)() = TickCount64;
