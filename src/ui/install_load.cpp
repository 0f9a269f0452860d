// The classic window's load, in every setup run: the start-up gates, the
// folders and the full settings pass, then the base folder, the drive and
// folder lists and the default destination. "End" in these steps means the
// notice (in a very silent run the short form in the error-return file)
// and the end of the run.
#include <cctype>
#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/registry_view.h"
#include "core/run.h"
#include "core/run_control.h"
#include "core/version_strings.h"
#include "definition/folder_keywords.h"
#include "definition/folder_writable.h"
#include "definition/parse_settings.h"
#include "definition/program_files.h"
#include "definition/system_folders.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "requirements/startup_gates.h"
#include "text/catalogue.h"
#include "text/language_font.h"
#include "ui/destination_folder.h"
#include "ui/drive_folder_lists.h"
#include "ui/install.h"
#include "ui/non_admin_test.h"

namespace zeb {
namespace {

constexpr int kSpanishBase = 300;
constexpr int kInternetUpdaterResource = 16;
constexpr int kPsapiResource = 6;
constexpr const char* kWriteTestFolder = "1928283Test";

bool ArgumentsAre(const RunState& state, const char* text) {
  return text::UpperCase(state.CommandArguments) == text;
}

bool ArgumentsContain(const RunState& state, const char* text) {
  return text::ContainsIgnoringCase(state.CommandArguments, text);
}

[[noreturn]] void RefuseNonAdministrator(Run& run) {
  RefuseRun(run, LoadText(run, 64), "Administrator account required to install this.");
}

// The executable's major "." minor version; with major version 0, the
// version named after "ZEB SETUP V" in its comments.
void ReadZebVersion(Run& run) {
  const std::string exe = run.machine.resources().ExecutablePath();
  platform::Result<platform::VersionInfo> info = run.machine.files().ReadVersionInfo(exe);
  if (!info || !info->hasFixedInfo) return;
  const std::uint32_t major = info->fileVersionMS >> 16;
  const std::uint32_t minor = info->fileVersionMS & 0xFFFF;
  run.install.ZEBVersion = std::to_string(major) + "." + std::to_string(minor);
  if (major != 0) return;
  for (const char* name : {"Comments", "Comments2"}) {
    const std::string comments = GetFileVersionString(run, exe, name);
    const std::size_t at = text::FindIgnoringCase(comments, "ZEB SETUP V");
    if (at == std::string::npos) continue;
    const std::string rest = comments.substr(at + 11);
    run.install.ZEBVersion = rest.substr(0, rest.find(' '));
    return;
  }
}

// The internet updater goes to TempFolder\ROZOZ.exe, from resource 16 or
// from the setup folder; errors are ignored.
void PrepareInternetUpdater(Run& run) {
  platform::FileSystem& files = run.machine.files();
  const std::string target = run.state.TempFolder + "\\ROZOZ.exe";
  platform::Result<std::string> carried = run.machine.resources().LoadResourceData(
      platform::resource_type::RawData, static_cast<std::uint32_t>(kInternetUpdaterResource));
  const std::string beside = run.state.SetupFolder + "\\ZEBInternetUpdater.exe";
  if (carried) {
    (void)files.DeleteFile(target);
    (void)files.WriteFile(target, *carried);
  } else if (FileExists(run, beside)) {
    (void)files.DeleteFile(target);
    (void)files.CopyFile(beside, target, false);
  }
}

// The process list needs psapi.dll: on NT without one in the System folder,
// the carried library goes there, or to the setup folder when it cannot.
void PreparePsapi(Run& run) {
  const RunState& state = run.state;
  if (state.OsPlatform != 2 || FileExists(run, state.SystemFolder + "\\psapi.dll")) return;
  platform::Result<std::string> carried = run.machine.resources().LoadResourceData(
      std::string("PSAPIDLL"), static_cast<std::uint32_t>(kPsapiResource));
  if (!carried) return;
  if (!run.machine.files().WriteFile(state.SystemFolder + "\\psapi.dll", *carried).ok()) {
    (void)run.machine.files().WriteFile(state.SetupFolder + "\\psapi.dll", *carried);
  }
}

bool IsInside(const std::string& folder, const std::string& outer) {
  return !outer.empty() && text::UpperCase(folder).starts_with(text::UpperCase(outer));
}

// The folder created and removed at once: true when both succeed.
bool CanCreateFolder(Run& run, const std::string& folder) {
  platform::FileSystem& files = run.machine.files();
  if (!files.CreateFolder(folder).ok()) return false;
  (void)files.RemoveFolder(folder);
  return true;
}

std::string WithChild(const std::string& folder, const std::string& name) {
  return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

}  // namespace

void Install::LoadWindow() {
  RunState& state = run_.state;
  ClassicWindowState& window = run_.install;
  // 1-7
  ReadZebVersion(run_);
  std::string setupFolder = state.SetupFolder;
  if (setupFolder.ends_with('\\')) setupFolder.pop_back();
  window.InitCurrentDir = setupFolder;
  ApplyWindowsVersionGates(run_);
  Apply64BitGate(run_);
  ApplyExcludedOsGate(run_);
  ApplyAdministratorGate(run_);
  ResolveSystemFolders(run_, FolderOwner::ClassicWindow);
  // 8-11
  PrepareInternetUpdater(run_);
  ApplyHardwareGates(run_);
  PreparePsapi(run_);
  if (NeedsLanguageFont(state.LanguageBase)) {
    ApplyLanguageFont(run_, Drive1);
    ApplyLanguageFont(run_, Dir1);
  }
  if (state.LanguageBase == kSpanishBase) Label2.top = 4560;
  // 12
  DetectProgramFiles(run_);
  ExpandFolderKeywords(run_);
  ParseSettings(run_, true);
  // 13. Seam: the custom prerequisites (with redirection switched off
  // around them for a 64-bit installation) run here unless "/BYPASSCHECKS",
  // then, unless the arguments are "/DIAG", the missing requirements.
  // 14. Seam: background audio waiting for this window (AudioState 2)
  // starts here and AudioState becomes 1.
  // 15
  std::string baseFolder;
  PrepareBaseFolder(baseFolder);
  // 16. Seam: "/CURRENTUSER" and "/ALLUSERS" switch the link scope here,
  // and with SHOWLINKCHANGEOPTION: the link scope is evaluated.
  UpdateScopeRoot(run_);
  // 17
  if (!ArgumentsAre(state, "/DIAG") && !ArgumentsContain(state, "/BS")) {
    state.RequireElevatedAdmin = true;
  }
  // 18-21
  PrepareDriveAndFolderLists(baseFolder);
  if (!IType.empty()) state.InstallType = IType;
  SetCaptionsandOptions();
  if (!PrepareDefaultFolder(baseFolder)) return;
}

void Install::PrepareBaseFolder(std::string& baseFolder) {
  RunState& state = run_.state;
  if (state.IsAdmin || !state.AllowNonAdmin) {
    baseFolder = !state.InitialBasePath.empty() && FolderExists(run_, state.InitialBasePath)
                     ? state.InitialBasePath
                     : state.ProgramFilesFolder;
    return;
  }
  std::string perUserBase;
  if (!PassesNonAdministratorTest(run_, perUserBase)) RefuseNonAdministrator(run_);
  state.InstallScope = 2;
  const std::string& initial = state.InitialBasePath;
  if (IsInside(initial, state.WindowsFolder) || IsInside(initial, state.SystemFolder)) {
    RefuseNonAdministrator(run_);
  }
  baseFolder = !initial.empty() && FolderExists(run_, initial) &&
                       !IsInside(initial, state.ProgramFilesFolder)
                   ? initial
                   : perUserBase;
}

// The lists go to the base folder; its drive must let the user create a
// folder, else drive C (or D) must.
void Install::PrepareDriveAndFolderLists(const std::string& baseFolder) {
  const std::string start = baseFolder.empty() ? run_.install.InitCurrentDir : baseFolder;
  FillDrives();
  GoToFolder(start);
  if (!start.empty()) run_.install.thelet = std::string(1, static_cast<char>(std::toupper(start[0])));
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (CanCreateFolder(run_, WithChild(Dir1.path(), kWriteTestFolder))) return;
    if (attempt == 1) break;
    const char drive = Drive1.DriveLetter() == 'C' ? 'D' : 'C';
    GoToFolder(DriveRoot(drive));
  }
  RefuseRun(run_,
          "Error: Insufficient user rights.  This program can only be installed through an "
          "Administrator account.",
          "Insufficient user rights. This program can only be installed through an Administrator "
          "account.");
}

// progpath, dlpath and the default destination; false when there is no
// folder to propose.
bool Install::PrepareDefaultFolder(const std::string& baseFolder) {
  ClassicWindowState& window = run_.install;
  window.progpath = baseFolder;
  window.DriveProgramFiles.clear();
  if (window.progpath.empty() && !window.thelet.empty()) {
    const std::string driveProgramFiles = window.thelet + ":\\Program Files";
    if (FolderExists(run_, driveProgramFiles)) {
      window.progpath = driveProgramFiles;
      window.DriveProgramFiles = driveProgramFiles;
    }
  }
  if (window.progpath.empty()) {
    if (!window.thelet.empty() && Drive1.DriveLetter() != window.thelet[0]) {
      GoToFolder(DriveRoot(window.thelet[0]));
    }
    window.InitText1 = Text1.text();
    return false;
  }
  const std::string folderName = ProgramFolderName(run_.state);
  window.dlpath = CanCreateFolder(run_, WithChild(window.progpath, folderName)) ? "false" : "true";
  std::string listFolder = window.progpath;
  if (listFolder.size() == 2 && listFolder[1] == ':') listFolder += "\\";
  GoToFolder(listFolder);
  quiet_ = true;
  Text1.text = WithChild(Dir1.path(), folderName);
  quiet_ = false;
  window.InitText1 = Text1.text();
  return true;
}

}  // namespace zeb
