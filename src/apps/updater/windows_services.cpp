// clang-format off
#include "apps/updater/windows_services.h"
#include <wininet.h>
// clang-format on

#include "apps/updater/sha256.h"
#include "platform/win32/utf16.h"

namespace zeb::updater {
namespace {

using InternetOpenFunction = HINTERNET(WINAPI*)(LPCWSTR, DWORD, LPCWSTR, LPCWSTR, DWORD);
using InternetOpenUrlFunction = HINTERNET(WINAPI*)(HINTERNET, LPCWSTR, LPCWSTR, DWORD, DWORD,
                                                   DWORD_PTR);
using InternetReadFileFunction = BOOL(WINAPI*)(HINTERNET, LPVOID, DWORD, LPDWORD);
using HttpQueryInfoFunction = BOOL(WINAPI*)(HINTERNET, DWORD, LPVOID, LPDWORD, LPDWORD);
using InternetCloseHandleFunction = BOOL(WINAPI*)(HINTERNET);

constexpr std::size_t kLargestList = 1 << 20;
constexpr DWORD kPiece = 16384;

std::string Size(std::uint64_t bytes) { return std::to_string(bytes / 1024) + " KB"; }

}  // namespace

WindowsServices::WindowsServices(UpdaterComputer& machine, UpdaterWindow& window)
    : machine_(machine), window_(window) {
  if (auto open = wininet_.Find<InternetOpenFunction>("InternetOpenW")) {
    session_ =
        open(L"ZEB Setup Internet Updater", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  }
}

WindowsServices::~WindowsServices() {
  if (session_ == nullptr) return;
  if (auto close = wininet_.Find<InternetCloseHandleFunction>("InternetCloseHandle")) {
    close(static_cast<HINTERNET>(session_));
  }
}

template <class Take>
bool WindowsServices::Read(const std::string& address, Take take) {
  auto openUrl = wininet_.Find<InternetOpenUrlFunction>("InternetOpenUrlW");
  auto read = wininet_.Find<InternetReadFileFunction>("InternetReadFile");
  auto query = wininet_.Find<HttpQueryInfoFunction>("HttpQueryInfoW");
  auto close = wininet_.Find<InternetCloseHandleFunction>("InternetCloseHandle");
  if (session_ == nullptr || !openUrl || !read || !query || !close) return false;
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI |
                      INTERNET_FLAG_NO_COOKIES;
  HINTERNET request = openUrl(static_cast<HINTERNET>(session_), win32::ToUtf16(address).c_str(),
                              nullptr, 0, flags, 0);
  if (request == nullptr) return false;
  DWORD status = 0;
  DWORD size = sizeof status;
  bool ok =
      query(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
      status == 200;
  DWORD length = 0;
  size = sizeof length;
  if (!query(request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &length, &size,
             nullptr)) {
    length = 0;
  }
  std::string piece(kPiece, '\0');
  std::uint64_t done = 0;
  while (ok) {
    DWORD got = 0;
    if (!read(request, piece.data(), kPiece, &got)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    done += got;
    ok = take(std::string_view(piece.data(), got)) && window_.Pump();
    window_.SetProgress(done, length);
  }
  close(request);
  // A download shorter than the server announced is not whole.
  return ok && (length == 0 || done == length);
}

std::optional<std::string> WindowsServices::FetchText(const std::string& address) {
  window_.SetText("Reading the list of components...");
  std::string text;
  const bool ok = Read(address, [&](std::string_view piece) {
    text.append(piece);
    return text.size() <= kLargestList;
  });
  window_.SetProgress(0, 0);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<std::string> WindowsServices::MakePrivateFolder() {
  platform::Result<std::string> temp = machine_.files.TempFolder();
  if (!temp) return std::nullopt;
  std::string parent = *temp;
  while (!parent.empty() && parent.back() == '\\') parent.pop_back();
  const bool nt = machine_.system.GetVersion().platformId == 2;
  platform::Result<bool> administrator = machine_.system.IsAdministrator();
  platform::Result<std::string> made =
      machine_.files.CreatePrivateFolder(parent, nt && administrator && *administrator);
  if (!made) return std::nullopt;
  return *made;
}

bool WindowsServices::Download(const std::string& address, const std::string& path,
                               const std::string& shownName) {
  window_.SetText("Downloading " + shownName + "...");
  platform::FileSystem& files = machine_.files;
  platform::Result<platform::FileHandle> file =
      files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  if (!file) return false;
  std::uint64_t written = 0;
  bool ok = Read(address, [&](std::string_view piece) {
    written += piece.size();
    return files.WriteToFile(*file, piece).ok();
  });
  ok = files.CloseFile(*file).ok() && ok;
  if (ok) window_.SetText("Downloaded " + shownName + " (" + Size(written) + ").");
  return ok;
}

std::optional<std::string> WindowsServices::FileSha256(const std::string& path) {
  HANDLE file = ::CreateFileW(win32::ToUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  Sha256 hash;
  std::string piece(65536, '\0');
  bool ok = true;
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file, piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    hash.Add(std::string_view(piece.data(), got));
  }
  ::CloseHandle(file);
  if (!ok) return std::nullopt;
  return HexDigest(hash.Finish());
}

bool WindowsServices::RunAndWait(const std::string& commandLine) {
  window_.SetText("Installing... Please wait until the component's installation ends.");
  window_.SetProgress(0, 0);
  platform::Processes& processes = machine_.processes;
  platform::Result<platform::ProcessHandle> process =
      processes.StartProcess(commandLine, "", SW_SHOWNORMAL);
  if (!process) return false;
  for (;;) {
    platform::Result<platform::WaitOutcome> outcome = processes.WaitForProcess(*process, 100);
    if (!outcome || *outcome == platform::WaitOutcome::Exited) break;
    window_.Pump();
  }
  processes.CloseProcess(*process);
  return true;
}

void WindowsServices::DeleteFile(const std::string& path) { (void)machine_.files.DeleteFile(path); }

void WindowsServices::RemoveFolder(const std::string& path) {
  (void)machine_.files.RemoveFolder(path);
}

void WindowsServices::WriteReason(const std::string& reason) {
  platform::Result<std::string> temp = machine_.files.TempFolder();
  if (!temp) return;
  std::string folder = *temp;
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  (void)machine_.files.WriteFile(folder + "\\" + kReturnFileName, reason + "\r\n");
}

}  // namespace zeb::updater
