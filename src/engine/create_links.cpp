// CreateLinks: each <LINKS> entry becomes a link file in its folder, unless
// its interface box was cleared or its folder is missing on this computer.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/log_file.h"
#include "core/run_control.h"
#include "definition/links_section.h"
#include "definition/system_folders.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"
#include "engine/installation_type.h"
#include "engine/links.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

constexpr std::string_view kUninstallProgram = "<UNINSTALLPROGRAM>";

enum class LinkBox { None, Programs, StartMenu, Desktop };

// The fallback under the Windows folder for a folder the shell cannot name.
enum class FolderKind { Desktop, StartMenu, Programs, Startup };

struct LocationKeyword {
  std::string_view keyword;
  int folder;                   // special folder identifier
  std::optional<int> userTwin;  // an all-users folder's current-user twin
  FolderKind kind;
  LinkBox box;
  std::string_view logLine;
};

// In the order they are tested: a later keyword overrides an earlier one.
constexpr std::array<LocationKeyword, 8> kLocationKeywords = {{
    {"DESKTOPUSER", 0x0, std::nullopt, FolderKind::Desktop, LinkBox::Desktop,
     " - Link is for DesktopUser"},
    {"DESKTOPALL", 0x19, 0x0, FolderKind::Desktop, LinkBox::Desktop, " - Link is for DesktopALL"},
    {"STARTMENUUSER", 0xB, std::nullopt, FolderKind::StartMenu, LinkBox::StartMenu,
     " - Link is for StartMenuUser"},
    {"STARTMENUALL", 0x16, 0xB, FolderKind::StartMenu, LinkBox::StartMenu,
     " - Link is for StartMenuALL"},
    {"PROGRAMSUSER", 0x2, std::nullopt, FolderKind::Programs, LinkBox::Programs,
     " - Link is for ProgramsUser"},
    {"PROGRAMSALL", 0x17, 0x2, FolderKind::Programs, LinkBox::Programs,
     " - Link is for ProgramsALL"},
    {"STARTUPUSER", 0x7, std::nullopt, FolderKind::Startup, LinkBox::None,
     " - Link is for StartupUser"},
    {"STARTUPALL", 0x18, 0x7, FolderKind::Startup, LinkBox::None, " - Link is for StartupALL"},
}};

// The box's link is left out when the box is shown and not ticked.
bool BoxSuppresses(const Run& run, LinkBox box) {
  const InterfaceSettings& gui = run.state.settings.gui;
  const InstallActionState& boxes = run.install;
  switch (box) {
    case LinkBox::Programs:
      return gui.ProgramsCheckVisible && !boxes.ProgramsLinkTicked;
    case LinkBox::StartMenu:
      return gui.StartMenuCheckVisible && !boxes.StartMenuLinkTicked;
    case LinkBox::Desktop:
      return gui.DesktopCheckVisible && !boxes.DesktopLinkTicked;
    case LinkBox::None:
      break;
  }
  return false;
}

std::string WindowsFallback(const Run& run, FolderKind kind) {
  const std::string& windows = run.state.facts.WindowsFolder;
  switch (kind) {
    case FolderKind::Desktop:
      return windows + "\\Desktop";
    case FolderKind::StartMenu:
      return windows + "\\Start Menu";
    case FolderKind::Programs:
      return windows + "\\Start Menu\\Programs";
    case FolderKind::Startup:
      break;
  }
  return windows + "\\Start Menu\\Programs\\Startup";
}

std::string KeywordFolder(Run& run, const LocationKeyword& keyword) {
  std::string folder = GetSpecialFolder(run, keyword.folder, FolderOwner::ClassicWindow);
  if (folder.empty() && keyword.userTwin) {
    folder = GetSpecialFolder(run, *keyword.userTwin, FolderOwner::ClassicWindow);
  }
  return folder.empty() ? WindowsFallback(run, keyword.kind) : folder;
}

void DropOneTrailingBackslash(std::string& path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
}

// A sub-folder of a location keyword must stay below the keyword's folder.
bool ClimbsOut(std::string_view subFolder) {
  std::size_t start = 0;
  while (start <= subFolder.size()) {
    std::size_t end = subFolder.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = subFolder.size();
    if (subFolder.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// The earlier installation's Programs group, or this program's own.
std::string ProgramsGroup(const Run& run, bool uninstallLink) {
  const RunState& state = run.state;
  if (IsPatchRun(state)) {
    return "\\" + state.FoundVersionName + (uninstallLink ? "\\Installed Updates" : "");
  }
  return "\\" + state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
}

// The uninstall link points at the uninstaller with its definition file.
// False when there is no uninstaller to point at.
bool PointAtUninstaller(Run& run, LinkEntry& link) {
  WriteTimedLogLine(run, " - Link item points to the Uninstall program");
  const RunState& state = run.state;
  if (state.UninstallerFileName.empty()) {
    WriteTimedLogLine(run, " - Uninstall support is not enabled so we can't create this link");
    return false;
  }
  link.Target = state.UninstallerTarget;
  link.Arguments = state.UninstallDefinitionPath;
  if (text::EqualsIgnoringCase(link.IconFile, kUninstallProgram)) {
    link.IconFile = state.UninstallerTarget;
    link.IconIndex = "0";
  }
  link.WindowState = "5";
  return true;
}

// One link. False when it failed in a way the closing notice reports.
bool CreateOneLink(Run& run, LinkEntry& link) {
  WriteLogLine(run, "");
  WriteTimedLogLine(run, " - Processing link: " + link.Target + "<TO>" + link.Location);
  bool uninstallLink = false;
  if (text::EqualsIgnoringCase(link.Target, kUninstallProgram)) {
    uninstallLink = PointAtUninstaller(run, link);
  }
  const bool internet = IsInternetTarget(link.Target);
  if (!internet && !FileExists(run, link.Target)) {
    WriteTimedLogLine(run, " - ERROR: Link path is not valid - link not created");
    return false;
  }
  WriteTimedLogLine(run, " - Preparing to create link");

  const std::string location = text::TrimBlanks(link.Location);
  const std::string upper = text::UpperCase(location);
  const LocationKeyword* keyword = nullptr;
  std::size_t afterKeyword = 0;
  bool suppressed = false;
  for (const LocationKeyword& candidate : kLocationKeywords) {
    std::size_t at = upper.find(candidate.keyword);
    if (at == std::string::npos) continue;
    keyword = &candidate;
    afterKeyword = at + candidate.keyword.size();
    WriteTimedLogLine(run, candidate.logLine);
    if (BoxSuppresses(run, candidate.box)) suppressed = true;
  }
  const bool folderMissing = upper.find("<FOLDERNOTFOUND>") != std::string::npos;
  if (keyword == nullptr) {
    if (upper.find("START MENU") != std::string::npos) {
      LinkBox box =
          upper.find("PROGRAMS") != std::string::npos ? LinkBox::Programs : LinkBox::StartMenu;
      if (BoxSuppresses(run, box)) suppressed = true;
    }
    if (upper.find("DESKTOP") != std::string::npos && BoxSuppresses(run, LinkBox::Desktop)) {
      suppressed = true;
    }
  }
  if (folderMissing) {
    WriteTimedLogLine(run,
                      " - Link not created because the <&Hx> location couldn't be located on "
                      "this computer");
    return false;
  }
  if (suppressed) {
    WriteTimedLogLine(run,
                      " - Link not created because the user chose not to allow links to this "
                      "location");
    return true;
  }

  std::string folder;
  std::string subFolder;
  if (keyword == nullptr) {
    WriteTimedLogLine(run, " - Link is for non-predefined/<&Hx> location");
    folder = location;
  } else {
    folder = KeywordFolder(run, *keyword);
    if (location.size() - afterKeyword > 1) subFolder = location.substr(afterKeyword);
  }
  DropOneTrailingBackslash(folder);
  DropOneTrailingBackslash(subFolder);
  if (keyword != nullptr && keyword->kind == FolderKind::Programs && subFolder.empty()) {
    folder += ProgramsGroup(run, uninstallLink);
  }
  if (!IsSafeLinkName(link.Name) || ClimbsOut(subFolder)) {
    WriteTimedLogLine(run,
                      " - ERROR: The link's name or sub-folder would leave its folder or is not "
                      "a valid file name - link not created");
    return false;
  }
  folder += subFolder;
  // Without a folder the link would land in the root of whatever drive is current.
  if (folder.empty()) {
    WriteTimedLogLine(run, " - ERROR: The link has no folder - link not created");
    return false;
  }
  if (!FolderExists(run, folder)) {
    WriteTimedLogLine(run, " - Folder does not exist so creating it: " + folder);
    (void)CreateFolderPath(run, folder, 0, true, false, false, 0);
  }
  const std::string linkFile = folder + "\\" + link.Name + (internet ? ".url" : ".lnk");
  if (internet) run.state.settings.miscellaneous.ForceShellUpdate = true;
  if (FileExists(run, linkFile)) {
    // Not handed to the uninstaller: this installation did not make it.
    WriteTimedLogLine(run,
                      " - Link cannot be created because a link with the same name already "
                      "exists");
    return false;
  }
  WriteTimedLogLine(run, " - Ready to create link");
  RecordAhead(run, journal_record::File, linkFile);
  WriteLinkFile(run, {linkFile, link.Target, "", link.Arguments, link.IconFile, link.IconIndex,
                      link.WindowState, internet});
  if (!FileExists(run, linkFile)) {
    WriteTimedLogLine(run,
                      " - ERROR: The link was supposed to be created, but an error occurred and "
                      "it was not.");
    return false;
  }
  WriteTimedLogLine(run, " - Link created successfully");
  run.state.settings.uninstall.UninstallFilesList.push_back(linkFile);
  return true;
}

void ReportFailedLinks(Run& run) {
  WriteLogLine(run, "");
  WriteTimedLogLine(run,
                    " - An error occurred trying to set one or more links so show message to "
                    "user and then continue");
  const RunState& state = run.state;
  if (state.SilentLevel != 2 || state.InstallType == kPatch) ShowNotice(run, LoadText(run, 38));
}

void SuspendLinks(Run& run, const RunTimeError& error) {
  WriteLogLine(run, "**MAJOR LINK ERROR ENCOUNTERED!**");
  WriteLogLine(run, "ERROR NUMBER: " + std::to_string(error.number));
  WriteLogLine(run, "ERROR DESCRIPTION: " + error.description);
  WriteLogLine(run, "");
  WriteTimedLogLine(run, " - Link processing suspended - Installation will now continue.");
  ShowNotice(run, LoadText(run, 39));
}

}  // namespace

bool IsSafeLinkName(const std::string& name) {
  if (text::TrimBlanks(name).empty() || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name) {
    if (c < 0x20 ||
        std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

void CreateLinks(Run& run) {
  bool failed = false;
  try {
    for (LinkEntry& link : run.state.settings.links.Links) {
      if (!CreateOneLink(run, link)) failed = true;
    }
  } catch (const RunTimeError& error) {
    SortCreatedFolders(run.state.journal.CreatedFolders);
    SuspendLinks(run, error);
    return;
  }
  // The folders made for links join the sorted record the file phase left.
  SortCreatedFolders(run.state.journal.CreatedFolders);
  if (failed) ReportFailedLinks(run);
}

}  // namespace zeb
