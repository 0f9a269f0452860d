#include "core/registry_view.h"

namespace zeb {
namespace {

constexpr std::uint32_t kWriteAccess = 0x3F;
constexpr std::uint32_t kReadAccess = 0x20019;

void UseView(Run& run, bool view64) {
  std::uint32_t viewBit = view64 ? platform::registry_access::View64 : 0;
  run.state.RegistryWriteAccess = kWriteAccess | viewBit;
  run.state.RegistryReadAccess = kReadAccess | viewBit;
}

}  // namespace

void UseDefaultRegistryView(Run& run) { UseView(run, false); }

void UseRegistryView(Run& run, bool view64) { UseView(run, view64); }

void UseInstallRegistryView(Run& run) {
  UseView(run, run.state.settings.program.InstallAs64Bit && run.state.facts.Is64BitWindows);
}

void UseRegistryStatementView(Run& run) {
  UseView(run, run.state.settings.program.InstallAs64Bit &&
                   run.state.settings.program.ProcessRegistryAs64Bit &&
                   run.state.facts.Is64BitWindows);
}

void UpdateScopeRoot(Run& run) {
  if (run.state.InstallScope == 1) run.state.ScopeRegistryRoot = platform::RegistryRoot::LocalMachine;
  if (run.state.InstallScope == 2) run.state.ScopeRegistryRoot = platform::RegistryRoot::CurrentUser;
}

}  // namespace zeb
