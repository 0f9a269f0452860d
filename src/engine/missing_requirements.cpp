// Dealing with the failed prerequisites at start-up, in file order. A
// failed prerequisite's failed dependencies (REQUIRES:) go with it: their
// installers run before its own, their downloads in the same call of the
// internet updater, or they get a dialog of their own first. A dependency
// dealt with that way is not dealt with again.
#include "engine/missing_requirements.h"

#include <string>

#include "base/text_rules.h"
#include "core/run_control.h"

namespace zeb {
namespace {

CustomPrerequisite& At(Run& run, std::size_t n) {
  return run.state.settings.requirements.CustomPrerequisites[n - 1];
}

std::size_t Count(const Run& run) {
  return run.state.settings.requirements.CustomPrerequisites.size();
}

// The dialog for the requirement last prepared. Nobody could answer it in
// a very silent run: that run is refused instead.
void ShowMissingRequirement(Run& run) {
  if (run.state.SilentLevel == 2) RefuseMissingRequirement(run, run.requirement.RequirementNumber);
  if (run.windows && run.windows->ShowMissingRequirementDialog()) return;
  AbandonMissingRequirement(run, exit_code::Cancelled);
}

// Dependency i gets a dialog of its own while prerequisite j is being
// handled; j's chain is kept around it.
void ShowOwnDialog(Run& run, std::size_t i, std::size_t j, bool withInstallers) {
  MissingRequirement& offer = run.requirement;
  const std::int16_t download = offer.RequirementDownload;
  const std::string names = offer.RequirementIUName;
  const std::string installers = offer.RequirementRunFile;
  PrepareMissingRequirement(run, static_cast<int>(i));
  if (withInstallers) offer.RequirementRunFile = At(run, i).RunFile;
  ShowMissingRequirement(run);
  PrepareMissingRequirement(run, static_cast<int>(j));
  offer.RequirementDownload = download;
  offer.RequirementIUName = names;
  offer.RequirementRunFile = installers;
}

void HandleDependency(Run& run, std::size_t i, std::size_t j) {
  MissingRequirement& offer = run.requirement;
  const CustomPrerequisite& dependency = At(run, i);
  const std::int16_t action = dependency.ActionToTake;
  if (action == 4 && !dependency.RunFile.empty()) {
    if (offer.RequirementDownload == 4) {
      offer.RequirementRunFile = offer.RequirementRunFile.empty()
                                     ? dependency.RunFile
                                     : dependency.RunFile + "<RUN>" + offer.RequirementRunFile;
      if (dependency.RunFileNow && At(run, j).ActionToTake == 4) At(run, j).RunFileNow = true;
    } else {
      ShowOwnDialog(run, i, j, true);
    }
  } else if ((action == 1 || action == 3) && !dependency.IuName.empty() &&
             !dependency.IuFile.empty()) {
    const std::string component = UpdaterComponent(dependency, run.state.facts.Is64BitWindows);
    if (!component.empty() && (offer.RequirementDownload == 1 || offer.RequirementDownload == 3)) {
      offer.RequirementIUName = component + " /DL:" + offer.RequirementIUName;
    } else {
      // Without a hash it is not downloaded: its own page, or its refusal.
      ShowOwnDialog(run, i, j, false);
    }
  } else if (action == 2) {
    ShowOwnDialog(run, i, j, false);
  } else if (action == 0) {
    RefuseMissingRequirement(run, static_cast<int>(i));
  }
  At(run, i).Failed = false;
}

void HandleDependencies(Run& run, std::size_t j) {
  // The dependencies' names, copied: handling them may add a prerequisite.
  std::vector<std::string> names;
  for (const std::string& name : At(run, j).Requires) {
    if (name.empty() || names.size() == kPrerequisiteEntriesUsed) break;
    names.push_back(name);
  }
  for (const std::string& name : names) {
    for (std::size_t i = 1; i <= Count(run); ++i) {
      if (At(run, i).Failed && text::EqualsIgnoringCase(At(run, i).Name, name)) {
        HandleDependency(run, i, j);
      }
    }
  }
}

void HandleMissingRequirement(Run& run, std::size_t j) {
  MissingRequirement& offer = run.requirement;
  PrepareMissingRequirement(run, static_cast<int>(j));
  if (At(run, j).ActionToTake == 4 && !At(run, j).RunFile.empty()) {
    offer.RequirementRunFile = At(run, j).RunFile;
  }
  HandleDependencies(run, j);
  CustomPrerequisite& p = At(run, j);
  if (p.ActionToTake != 4 && offer.RequirementDownload == 2 && p.Webpage.empty()) {
    RefuseMissingRequirement(run, static_cast<int>(j));
  }
  if (p.ActionToTake == 4 && !p.RunFile.empty()) {
    if (p.RunFileNow) {
      ShowMissingRequirement(run);
      offer.RequirementRunFile.clear();
      At(run, j).RunFile.clear();
    } else {
      // The combined list runs when the installation starts.
      p.RunFile = offer.RequirementRunFile;
    }
    return;
  }
  if (p.ActionToTake == 0) RefuseMissingRequirement(run, static_cast<int>(j));
  ShowMissingRequirement(run);
}

}  // namespace

void HandleMissingRequirements(Run& run) {
  // A prerequisite added on the way is reached only as a dependency.
  const std::size_t count = Count(run);
  for (std::size_t j = 1; j <= count; ++j) {
    if (At(run, j).Failed) HandleMissingRequirement(run, j);
  }
}

}  // namespace zeb
