// The Add/Remove Programs entry: the key kArpKeyPath + name + version suffix
// under ScopeRegistryRoot, written in the installation's registry view.
#include "base/text_rules.h"
#include "engine/installation_type.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"
#include "engine/uninstaller_contract.h"

namespace zeb {
namespace {

using platform::RegistryRoot;

// A web address the entry shows: "www..." or "http..." in any case.
bool IsWebAddress(const std::string& address) {
  std::string upper = text::UpperCase(address);
  return upper.starts_with("WWW") || upper.starts_with("HTTP");
}

}  // namespace

void WriteArpEntry(Run& run) {
  RunState& state = run.state;
  if (state.UninstallerFileName.empty()) return;
  std::string entryName =
      state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  RegistryRoot root = state.ScopeRegistryRoot;
  std::string key = std::string(kArpKeyPath) + entryName;
  (void)CreateRegistryKey(run, root, key);

  auto write = [&](const char* name, const RegistryData& data) {
    return WriteRegistryValue(run, root, key, name, data).ok();
  };
  write("DisplayName",
        IsPatchRun(state) ? state.FoundVersionName + " - Update: " + entryName : entryName);
  write("UninstallString",
        UninstallStringCommand(state.UninstallerTarget, state.UninstallDefinitionPath));
  if (!state.settings.miscellaneous.ArpIcon.empty())
    write("DisplayIcon", state.settings.miscellaneous.ArpIcon);
  const PublisherSettings& publisher = state.settings.publisher;
  if (!publisher.Publisher.empty()) write("Publisher", publisher.Publisher);
  if (IsWebAddress(publisher.PublisherUrl)) write("URLInfoAbout", publisher.PublisherUrl);
  const std::string& help =
      publisher.SupportUrl.empty() ? publisher.PublisherUrl : publisher.SupportUrl;
  if (IsWebAddress(help)) write("HelpLink", help);
  write("NoModify", std::uint32_t{1});
  if (write("NoRepair", std::uint32_t{1})) {
    std::string rootName =
        root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
    state.journal.RegistryInverses.push_back("DELETEKEY:" + rootName + "\\" + kArpKeyPath +
                                             entryName);
  }
}

}  // namespace zeb
