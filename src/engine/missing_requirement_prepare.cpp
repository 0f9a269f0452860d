// Preparing the missing requirement the dialog offers, and refusing one
// nothing can be done about.
#include <string>

#include "base/text_rules.h"
#include "core/run_control.h"
#include "engine/custom_prerequisites.h"
#include "engine/missing_requirements.h"
#include "log/installation_log.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

constexpr const char* kWindowsInstaller = "Windows Installer 3.0";

std::vector<CustomPrerequisite>& Prerequisites(Run& run) {
  return run.state.settings.requirements.CustomPrerequisites;
}

bool NamesMaker(const std::string& value) {
  return text::UpperCase(value).find("ZEB SETUP") != std::string::npos;
}

// The page of a component on the maker's site; its name in lower case (the
// letters of a web address).
std::string MakerPage(const std::string& component, const std::string& ending) {
  std::string name = text::TrimBlanks(component);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::string(kMakerSite) + "req" + name + ending;
}

// A component that needs Windows Installer 3.0 on Windows 2000, XP and
// 2003 needs it too; the installer becomes a prerequisite of its own
// when the package has none of that name.
void RequireWindowsInstaller(Run& run, int n) {
  CustomPrerequisite& prerequisite = Prerequisites(run)[static_cast<std::size_t>(n) - 1];
  std::vector<std::string>& needs = prerequisite.Requires;
  std::size_t free = needs.size();
  for (std::size_t i = 0; i < needs.size(); ++i) {
    if (text::EqualsIgnoringCase(needs[i], kWindowsInstaller)) return;
    if (needs[i].empty()) {
      free = i;
      break;
    }
  }
  if (free >= kMostPrerequisiteEntries) return;
  if (free == needs.size()) {
    needs.emplace_back(kWindowsInstaller);
  } else {
    needs[free] = kWindowsInstaller;
  }
  for (const CustomPrerequisite& other : Prerequisites(run)) {
    if (text::EqualsIgnoringCase(other.Name, kWindowsInstaller)) return;
  }
  CustomPrerequisite installer;
  installer.Name = kWindowsInstaller;
  installer.File = {run.state.facts.SystemFolder + "\\msi.dll>=3.0"};
  installer.ActionToTake = 3;
  installer.IuName = "MSI31";
  installer.IuFile = kMakerComponentList;
  Prerequisites(run).push_back(std::move(installer));
  EvaluateCustomPrerequisites(run, static_cast<int>(Prerequisites(run).size()));
}

}  // namespace

std::string UpdaterComponent(const CustomPrerequisite& p, bool is64BitWindows) {
  const bool use64 = is64BitWindows && !p.IuName64.empty();
  const std::string& name = use64 ? p.IuName64 : p.IuName;
  const std::string& hash = use64 ? p.Sha256x64 : p.Sha256;
  if (name.empty() || hash.empty()) return "";
  return name + " /SHA256:" + hash;
}

void PrepareMissingRequirement(Run& run, int n) {
  const CustomPrerequisite& p = Prerequisites(run)[static_cast<std::size_t>(n) - 1];
  if (p.ActionToTake == 0) return;
  const RunState& state = run.state;
  MissingRequirement& offer = run.requirement;
  offer.RequirementProgram = p.Name;
  offer.RequirementDownload = p.ActionToTake;
  offer.RequirementLongerWait = p.IuLongerWait;
  offer.RequirementWebpage = p.Webpage;
  offer.RequirementWebpage64 = p.Webpage64;
  offer.RequirementIUFile = NamesMaker(p.IuFile) ? kMakerComponentList : p.IuFile;
  if (NamesMaker(p.Webpage) && !p.IuName.empty()) {
    offer.RequirementWebpage = MakerPage(p.IuName, ".html");
  }
  if (NamesMaker(p.Webpage64)) {
    if (!p.IuName64.empty()) {
      offer.RequirementWebpage64 = MakerPage(p.IuName64, ".html");
    } else if (!p.IuName.empty()) {
      offer.RequirementWebpage64 = MakerPage(p.IuName, "-64.html");
    }
  }
  const bool is64 = state.facts.Is64BitWindows;
  offer.RequirementIUName = UpdaterComponent(p, is64);
  offer.RequirementNumber = static_cast<std::int16_t>(n);
  if (is64 && !p.Webpage64.empty() && p.IuName64.empty()) offer.RequirementDownload = 2;
  if (!state.facts.IsAdmin && state.settings.requirements.AllowNonAdmin) {
    offer.RequirementDownload = 2;
  }
  // A component without a hash to check its download against, or without a
  // list to find it in (no maker's list in this build), is not downloaded:
  // the download page, when there is one.
  if (p.IuName.empty() || p.IuFile.empty() || offer.RequirementIUName.empty() ||
      offer.RequirementIUFile.empty()) {
    if (!p.Webpage.empty()) {
      offer.RequirementDownload = 2;
    } else if (p.ActionToTake != 4) {
      RefuseMissingRequirement(run, n);
    }
  }
  const std::int16_t action = p.ActionToTake;
  if (p.SpecialFlag == 1 && state.facts.OsMajor == 5) RequireWindowsInstaller(run, n);
  if (action == 4) offer.RequirementDownload = 4;
}

void RefuseMissingRequirement(Run& run, int n) {
  const std::string name = Prerequisites(run)[static_cast<std::size_t>(n) - 1].Name;
  RecordOutcome(run, exit_code::Refused);
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, name + " is required but has not been installed on this system.");
  } else {
    run.install.TheCaptionFrmCapt =
        run.state.settings.program.ProgramName + " - " + LoadText(run, 22);
    ShowNotice(run, LoadText(run, 66) + "\r\n" + name);
    run.install.TheCaptionFrmCapt.clear();
  }
  LogRequirementAbort(run, "A required component, " + name +
                               ", does not exist on the machine. Therefore program installation "
                               "cannot proceed and will now end.");
  EndSetupRun(run);
}

void AbandonMissingRequirement(Run& run, std::uint32_t outcome) {
  RecordOutcome(run, outcome);
  const std::string& reason = run.requirement.AbandonReason;
  LogRequirementAbort(run, "A required component, " + run.requirement.RequirementProgram +
                               ", does not exist on the machine and was not installed. Therefore "
                               "program installation cannot proceed and will now end." +
                               (reason.empty() ? "" : "\r\nReason: " + reason));
  EndSetupRun(run);
}

}  // namespace zeb
