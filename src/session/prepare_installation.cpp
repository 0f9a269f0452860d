// "End" in these steps means the notice (in a very silent run the short
// form in the error-return file) and the end of the run.
#include "session/prepare_installation.h"

#include <string>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/background_audio.h"
#include "core/file_checks.h"
#include "core/registry_view.h"
#include "core/run_control.h"
#include "core/run_folder.h"
#include "core/run_time_error.h"
#include "core/version_strings.h"
#include "definition/folder_keywords.h"
#include "definition/parse_settings.h"
#include "definition/program_files.h"
#include "definition/system_folders.h"
#include "engine/custom_prerequisites.h"
#include "engine/installation_type.h"
#include "engine/missing_requirements.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "requirements/startup_gates.h"
#include "session/destination_folder.h"
#include "session/link_choices.h"
#include "session/non_administrator_install.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

using text::DriveRoot;

constexpr int kInternetUpdaterResource = 16;
constexpr int kPsapiResource = 6;
constexpr const char* kWriteTestFolder = "1928283Test";

[[noreturn]] void RefuseNonAdministrator(Run& run) {
  RefuseRun(run, LoadText(run, 64), "Administrator account required to install this.");
}

bool CanList(Run& run, const std::string& folder) {
  return run.machine.files().FindFiles(text::ChildPath(folder, "*")).ok();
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

// The internet updater goes to ROZOZ.exe in the run's own folder, from
// resource 16 or from the setup folder; errors are ignored.
void PrepareInternetUpdater(Run& run) {
  platform::FileSystem& files = run.machine.files();
  const std::string target = RunFolder(run) + "\\ROZOZ.exe";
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
  if (state.facts.OsPlatform != 2 || FileExists(run, state.facts.SystemFolder + "\\psapi.dll"))
    return;
  platform::Result<std::string> carried = run.machine.resources().LoadResourceData(
      std::string("PSAPIDLL"), static_cast<std::uint32_t>(kPsapiResource));
  if (!carried) return;
  if (!run.machine.files().WriteFile(state.facts.SystemFolder + "\\psapi.dll", *carried).ok()) {
    (void)run.machine.files().WriteFile(state.SetupFolder + "\\psapi.dll", *carried);
  }
}

bool IsInside(const std::string& folder, const std::string& outer) {
  return !outer.empty() && text::UpperCase(folder).starts_with(text::UpperCase(outer));
}

// The folder created and removed at once: true when both succeed.
bool CanCreateFolder(Run& run, const std::string& folder) {
  platform::FileSystem& files = run.machine.files();
  // One an earlier run left, ended while it tested, goes first when empty.
  (void)files.RemoveFolder(folder);
  if (!files.CreateFolder(folder).ok()) return false;
  (void)files.RemoveFolder(folder);
  return true;
}

// The folder programs are installed under; for a user who is not an
// administrator, one the user can write to.
std::string ChooseBaseFolder(Run& run) {
  RunState& state = run.state;
  if (state.facts.IsAdmin || !state.settings.requirements.AllowNonAdmin) {
    return !state.settings.program.InitialBasePath.empty() &&
                   FolderExists(run, state.settings.program.InitialBasePath)
               ? state.settings.program.InitialBasePath
               : state.ProgramFilesFolder;
  }
  std::string perUserBase;
  if (!PassesNonAdministratorTest(run, perUserBase)) RefuseNonAdministrator(run);
  state.InstallScope = 2;
  const std::string& initial = state.settings.program.InitialBasePath;
  if (IsInside(initial, state.facts.WindowsFolder) || IsInside(initial, state.facts.SystemFolder)) {
    RefuseNonAdministrator(run);
  }
  return !initial.empty() && FolderExists(run, initial) &&
                 !IsInside(initial, state.ProgramFilesFolder)
             ? initial
             : perUserBase;
}

// The folder lists start at the base folder; its drive must let the user
// create a folder, else drive C (or D) must. The folder the lists show.
std::string ChooseWritableDrive(Run& run, const std::string& baseFolder) {
  const std::string start = baseFolder.empty() ? run.destination.InitCurrentDir : baseFolder;
  std::string listed = ListedFolder(run, start, std::string());
  if (!start.empty()) run.destination.thelet = std::string(1, text::DriveLetterOf(start));
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (CanCreateFolder(run, text::ChildPath(listed, kWriteTestFolder))) return listed;
    if (attempt == 1) break;
    const char drive = text::DriveLetterOf(listed.empty() ? start : listed) == 'C' ? 'D' : 'C';
    listed = ListedFolder(run, DriveRoot(drive), listed);
  }
  RefuseRun(run,
            "Error: Insufficient user rights.  This program can only be installed through an "
            "Administrator account.",
            "Insufficient user rights. This program can only be installed through an "
            "Administrator account.");
}

// progpath, dlpath, the folder the lists show and the default destination.
void ChooseDefaultDestination(Run& run, const std::string& baseFolder, const std::string& listed) {
  Destination& destination = run.destination;
  destination.progpath = baseFolder;
  destination.DriveProgramFiles.clear();
  destination.ListFolder = listed;
  if (destination.progpath.empty() && !destination.thelet.empty()) {
    const std::string driveProgramFiles = destination.thelet + ":\\Program Files";
    if (FolderExists(run, driveProgramFiles)) {
      destination.progpath = driveProgramFiles;
      destination.DriveProgramFiles = driveProgramFiles;
    }
  }
  if (destination.progpath.empty()) {
    if (!destination.thelet.empty() && text::DriveLetterOf(listed) != destination.thelet[0]) {
      destination.ListFolder = ListedFolder(run, DriveRoot(destination.thelet[0]), listed);
    }
    destination.InitText1.clear();
    return;
  }
  const std::string folderName = ProgramFolderName(run.state);
  destination.dlpath = !CanCreateFolder(run, text::ChildPath(destination.progpath, folderName));
  std::string listFolder = destination.progpath;
  if (listFolder.size() == 2 && listFolder[1] == ':') listFolder += "\\";
  destination.ListFolder = ListedFolder(run, listFolder, listed);
  destination.InitText1 = text::ChildPath(destination.ListFolder, folderName);
}

// The author's prerequisites, unless "/BYPASSCHECKS". A 64-bit package on
// 64-bit Windows sees the 64-bit System folder meanwhile, and so do the
// installers of missing components started meanwhile.
void CheckCustomPrerequisites(Run& run) {
  const RunState& state = run.state;
  if (state.switches.bypassChecks) return;
  platform::FileSystem& files = run.machine.files();
  const bool mode64 = state.settings.program.InstallAs64Bit && state.facts.Is64BitWindows;
  if (mode64) (void)files.DisableWow64FsRedirection();
  EvaluateCustomPrerequisites(run, 0);
  // The diagnostic report only shows what is missing.
  if (!state.switches.diagnostic) HandleMissingRequirements(run);
  if (mode64) (void)files.RevertWow64FsRedirection();
}

void Prepare(Run& run) {
  RunState& state = run.state;
  ReadZebVersion(run);
  std::string setupFolder = state.SetupFolder;
  if (setupFolder.ends_with('\\')) setupFolder.pop_back();
  run.destination.InitCurrentDir = setupFolder;
  ApplyWindowsVersionGates(run);
  Apply64BitGate(run);
  MergePrerequisiteOsExclusions(run);
  ApplyExcludedOsGate(run);
  ApplyAdministratorGate(run);
  ResolveSystemFolders(run, FolderOwner::ClassicWindow);
  PrepareInternetUpdater(run);
  ApplyHardwareGates(run);
  PreparePsapi(run);
  DetectProgramFiles(run);
  ExpandFolderKeywords(run);
  ParseSettings(run, true);
  CheckCustomPrerequisites(run);
  if (state.AudioState == 2) {
    StartAudio(run);
    state.AudioState = 1;
  }
  const std::string baseFolder = ChooseBaseFolder(run);
  ChooseLinkScope(run);
  UpdateScopeRoot(run);
  if (!state.switches.diagnostic && !state.switches.byBootstrapper) {
    state.settings.requirements.RequireElevatedAdmin = true;
  }
  const std::string listed = ChooseWritableDrive(run, baseFolder);
  ChooseDefaultDestination(run, baseFolder, listed);
}

}  // namespace

std::string ListedFolder(Run& run, const std::string& folder, const std::string& before) {
  if (folder.empty()) return before;
  if (CanList(run, folder)) return folder;
  const std::string root = DriveRoot(text::DriveLetterOf(folder));
  return CanList(run, root) ? root : before;
}

std::string ProposedDestination(const Run& run) {
  const RunState& state = run.state;
  if (state.InstallType == kPatch && state.settings.program.UpgradeFolderMode == 3)
    return state.FoundProgramFolder;
  return run.destination.InitText1;
}

void StopWithPreparationError(Run& run, const RunTimeError& error) {
  StopWithNotice(run, "An unknown error occurred. The program cannot be installed. Error #" +
                          std::to_string(error.number) + ".");
}

void PrepareInstallation(Run& run) {
  try {
    Prepare(run);
  } catch (const RunTimeError& error) {
    StopWithPreparationError(run, error);
  }
}

}  // namespace zeb
