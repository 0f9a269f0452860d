#include "requirements/web_page.h"

#include "base/text_rules.h"
#include "platform/machine.h"
#include "platform/network.h"
#include "platform/shell.h"

namespace zeb {
namespace {

// INTERNET_CONNECTION_* and the connection types of IsNetworkAlive.
constexpr std::uint32_t kModem = 0x01;
constexpr std::uint32_t kLan = 0x02;
constexpr std::uint32_t kProxy = 0x04;
constexpr std::uint32_t kOffline = 0x20;
constexpr std::uint32_t kAliveLan = 1;
constexpr std::uint32_t kAliveWan = 2;
constexpr std::uint32_t kAliveAol = 4;

std::string KindOfConnection(std::uint32_t flags) {
  if (flags & kOffline) return "Offline";
  if (flags & kLan) return "LAN";
  if (flags & kModem) return "Modem";
  if (flags & kProxy) return "Proxy";
  return "";
}

}  // namespace

ConnectionReport GetConnectionState(Run& run) {
  platform::Network& network = run.machine.network();
  platform::Result<platform::ConnectionState> state = network.InternetConnectedState();
  if (!state) return {};
  if (state->connected) return {true, KindOfConnection(state->flags)};
  std::uint32_t flags = 0;
  platform::Result<bool> alive = network.IsNetworkAlive(flags);
  if (!alive || !*alive) return {};
  if (flags == kAliveLan) return {true, "LAN"};
  if (flags == kAliveWan || flags == kAliveAol) return {true, "Modem"};
  return {true, ""};
}

bool IsWebAddress(const std::string& address) {
  const std::string upper = text::UpperCase(address);
  return upper.starts_with("HTTP://") || upper.starts_with("HTTPS://") || upper.starts_with("WWW.");
}

void OpenUrlInBrowser(Run& run, const std::string& rawAddress, const std::string& /*folder*/,
                      std::int16_t onlineOnly) {
  const std::string address = text::TrimBlanks(rawAddress);
  if (!IsWebAddress(address)) return;
  if (onlineOnly == -1) {
    ConnectionReport connection = GetConnectionState(run);
    if (!connection.online || connection.kind == "Offline") return;
  }
  const std::string page =
      text::UpperCase(address).starts_with("WWW.") ? "http://" + address : address;
  (void)run.machine.shell().Execute("open", page, "", "", platform::show_command::Normal);
}

}  // namespace zeb
