#include "apps/updater/update_components.h"

#include <vector>

#include "apps/updater/component_list.h"
#include "apps/updater/sha256.h"

namespace zeb::updater {
namespace {

UpdaterExit Fail(UpdaterServices& services, UpdaterExit exit, const std::string& reason) {
  services.WriteReason(reason);
  return exit;
}

UpdaterExit InstallComponent(const ComponentOrder& order, const ListedComponent& listed,
                             UpdaterServices& services) {
  std::optional<std::string> folder = services.MakePrivateFolder();
  if (!folder) {
    return Fail(services, UpdaterExit::DownloadFailed,
                "No private folder could be made for the download of " + order.name + ".");
  }
  const std::string file = *folder + "\\" + kDownloadName;
  const auto cleanUp = [&] {
    services.DeleteFile(file);
    services.RemoveFolder(*folder);
  };
  if (!services.Download(listed.address, file, order.name)) {
    cleanUp();
    return Fail(services, UpdaterExit::DownloadFailed,
                "The download of " + order.name + " from " + listed.address + " did not complete.");
  }
  std::optional<std::string> hash = services.FileSha256(file);
  if (!hash || !SameSha256(*hash, order.sha256)) {
    cleanUp();
    return Fail(services, UpdaterExit::HashMismatch,
                "The download of " + order.name +
                    " did not match the SHA-256 hash the setup package gives for it. It was "
                    "deleted and nothing was run.");
  }
  const bool started = services.RunAndWait(InstallerCommandLine(file, listed.arguments));
  cleanUp();
  if (!started) {
    return Fail(services, UpdaterExit::NotStarted,
                "The downloaded installer of " + order.name + " could not be started.");
  }
  return UpdaterExit::Installed;
}

}  // namespace

UpdaterExit UpdateComponents(const UpdaterArguments& arguments,
                             const std::string& defaultListAddress, UpdaterServices& services) {
  const std::string listAddress =
      arguments.listAddress.empty() ? defaultListAddress : arguments.listAddress;
  if (arguments.components.empty()) {
    return Fail(services, UpdaterExit::BadCommandLine, "No component was named (/DL:).");
  }
  if (!IsWebAddress(listAddress)) {
    return Fail(services, UpdaterExit::BadCommandLine,
                "The component list address \"" + listAddress +
                    "\" is not an http:// or https:// address.");
  }
  // Every component must come with its hash before anything is fetched.
  for (const ComponentOrder& order : arguments.components) {
    if (!IsSha256Text(order.sha256)) {
      return Fail(services, UpdaterExit::NoHash,
                  "The setup package gives no SHA-256 hash for " + order.name +
                      ", so it was not downloaded.");
    }
  }
  std::optional<std::string> listText = services.FetchText(listAddress);
  if (!listText) {
    return Fail(services, UpdaterExit::ListUnavailable,
                "The component list " + listAddress + " could not be read.");
  }
  const std::vector<ListedComponent> list = ReadComponentList(*listText);
  for (const ComponentOrder& order : arguments.components) {
    std::optional<ListedComponent> listed = FindComponent(list, order.name);
    if (!listed) {
      return Fail(services, UpdaterExit::NotListed,
                  "The component list " + listAddress + " has no component " + order.name + ".");
    }
    UpdaterExit outcome = InstallComponent(order, *listed, services);
    if (outcome != UpdaterExit::Installed) return outcome;
  }
  return UpdaterExit::Installed;
}

}  // namespace zeb::updater
