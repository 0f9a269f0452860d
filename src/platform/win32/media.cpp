#include "platform/win32/media.h"

#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

Result<std::string> RealMedia::SendCommand(const std::string& command) {
  using SendStringFunction = DWORD(WINAPI*)(LPCWSTR, LPWSTR, UINT, HANDLE);  // MCIERROR
  auto send = winmm_.Find<SendStringFunction>("mciSendStringW");
  if (send == nullptr) return OsError::CallNotImplemented;
  wchar_t answer[512] = {};
  DWORD error = send(ToUtf16(command).c_str(), answer, 512, nullptr);
  if (error != 0) return static_cast<OsError>(error);
  return ToUtf8(answer);
}

namespace {

using PlaySoundFunction = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);
constexpr DWORD kSoundAsync = 0x0001;      // SND_ASYNC
constexpr DWORD kSoundNoDefault = 0x0002;  // SND_NODEFAULT
constexpr DWORD kSoundLoop = 0x0008;       // SND_LOOP
constexpr DWORD kSoundNoWait = 0x2000;     // SND_NOWAIT
constexpr DWORD kSoundFileName = 0x20000;  // SND_FILENAME

}  // namespace

platform::Status RealMedia::PlayWaveFile(const std::string& path, bool loop) {
  auto play = winmm_.Find<PlaySoundFunction>("PlaySoundW");
  if (play == nullptr) return OsError::CallNotImplemented;
  const DWORD flags =
      kSoundAsync | kSoundNoDefault | kSoundNoWait | kSoundFileName | (loop ? kSoundLoop : 0);
  if (!play(ToUtf16(path).c_str(), nullptr, flags)) return OsError::FileNotFound;
  return {};
}

platform::Status RealMedia::StopWaveFile() {
  auto play = winmm_.Find<PlaySoundFunction>("PlaySoundW");
  if (play == nullptr) return OsError::CallNotImplemented;
  play(nullptr, nullptr, 0);
  return {};
}

}  // namespace zeb::win32
