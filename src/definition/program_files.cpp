#include "definition/program_files.h"

#include <optional>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/registry_view.h"
#include "definition/system_folders.h"

namespace zeb {
namespace {

constexpr int kProgramFilesId = 0x26;
constexpr int kCommonFilesId = 0x2B;
constexpr const char* kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// A value of HKLM\...\CurrentVersion as text: strings as stored (not
// expanded), a number as its decimal digits; nothing when it cannot be read
// or is of another kind.
std::optional<std::string> ReadCurrentVersionValue(Run& run, const char* name,
                                                   std::uint32_t access) {
  auto value = run.machine.registry().ReadValue(platform::RegistryRoot::LocalMachine,
                                                kCurrentVersionKey, name, access);
  if (!value) return std::nullopt;
  switch (value->type) {
    case platform::RegistryValueType::String:
    case platform::RegistryValueType::ExpandString:
      return value->data;
    case platform::RegistryValueType::DWord:
      return std::to_string(value->number);
    default:
      return std::nullopt;
  }
}

bool ContainsX86(const std::string& folder) { return folder.find("86") != std::string::npos; }

// A read value that is not empty replaces the folder when it exists, and
// empties it when it does not; a failed read or an empty value changes
// nothing.
void TakeNativeFolder(Run& run, const char* name, std::string& folder) {
  auto value = ReadCurrentVersionValue(
      run, name, run.state.RegistryReadAccess | platform::registry_access::View64);
  if (!value || value->empty()) return;
  folder = FolderExists(run, *value) ? *value : std::string();
}

// "C:\Program Files (x86)" gives "C:\Program Files" when that folder exists,
// and its "Common Files" with it.
void CutX86(Run& run, const std::string& x86Folder) {
  RunState& state = run.state;
  std::size_t mark = text::UpperCase(x86Folder).find("(X86)");
  if (mark == std::string::npos) return;
  std::string native = text::TrimBlanks(x86Folder.substr(0, mark));
  if (!FolderExists(run, native)) return;
  if (native.ends_with('\\')) native.pop_back();
  state.ProgramFilesFolder = native;
  if (FolderExists(run, native + "\\Common Files")) state.CommonFilesFolder = native + "\\Common Files";
}

}  // namespace

void DetectProgramFiles(Run& run) {
  RunState& state = run.state;
  state.ProgramFilesFolder = GetSpecialFolder(run, kProgramFilesId, FolderOwner::ClassicWindow);
  state.CommonFilesFolder = GetSpecialFolder(run, kCommonFilesId, FolderOwner::ClassicWindow);
  UseInstallRegistryView(run);

  if (!state.settings.program.InstallAs64Bit) {
    if (state.ProgramFilesFolder.empty()) {
      auto value = ReadCurrentVersionValue(run, "ProgramFilesDir", state.RegistryReadAccess);
      bool usable = value && !value->empty() && FolderExists(run, *value);
      state.ProgramFilesFolder = usable ? *value : std::string();
    }
    return;
  }

  // A 64-bit installation: the shell answers a 32-bit program with the
  // 32-bit folders, so the native ones are looked for instead.
  if (!ContainsX86(state.ProgramFilesFolder)) return;
  const std::string x86Folder = state.ProgramFilesFolder;
  TakeNativeFolder(run, "ProgramFilesDir", state.ProgramFilesFolder);
  TakeNativeFolder(run, "CommonFilesDir", state.CommonFilesFolder);
  if (ContainsX86(state.ProgramFilesFolder) || state.ProgramFilesFolder.empty()) CutX86(run, x86Folder);
}

}  // namespace zeb
