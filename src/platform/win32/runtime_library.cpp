#include "platform/win32/runtime_library.h"

#include "platform/win32/program_path.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {
namespace {

HMODULE LoadFrom(std::wstring folder, const wchar_t* fileName) {
  if (folder.empty()) return nullptr;
  if (folder.back() != L'\\') folder += L'\\';
  return ::LoadLibraryW((folder + fileName).c_str());
}

std::wstring ProgramFolder() {
  std::wstring path = RunningProgramPath();
  std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

}  // namespace

RuntimeLibrary::RuntimeLibrary(const wchar_t* fileName, bool alsoBesideProgram)
    : fileName_(fileName), alsoBesideProgram_(alsoBesideProgram) {}

RuntimeLibrary::~RuntimeLibrary() {
  if (module_ != nullptr) ::FreeLibrary(module_);
}

HMODULE RuntimeLibrary::Module() {
  if (tried_) return module_;
  tried_ = true;
  auto systemFolder = ReadApiText([](wchar_t* buffer, DWORD size) {
    return ::GetSystemDirectoryW(buffer, size);
  });
  if (systemFolder) module_ = LoadFrom(ToUtf16(*systemFolder), fileName_);
  if (module_ == nullptr && alsoBesideProgram_) module_ = LoadFrom(ProgramFolder(), fileName_);
  return module_;
}

}  // namespace zeb::win32
