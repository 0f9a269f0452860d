// Opening a web page in the user's browser, and whether the computer is
// online to show it.
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"

namespace zeb {

struct ConnectionReport {
  bool online = false;
  std::string kind;  // "Offline", "LAN", "Modem", "Proxy", or empty
};

// The internet library's connected state, else whether the network is
// alive; any error reads as not online.
ConnectionReport GetConnectionState(Run& run);

// True for an address the browser may be given: "http://", "https://" or
// "www." (any case).
bool IsWebAddress(const std::string& address);

// Opens the address with the shell's default action for web pages; a
// "www." address gets "http://" in front. Anything that is not a web
// address is refused, so the value can never start a program. With
// `onlineOnly` -1 nothing happens while the computer is offline. `folder`
// is where a probe file may be written (kept for the callers' form; the
// shell needs none). Errors are ignored.
void OpenUrlInBrowser(Run& run, const std::string& address, const std::string& folder,
                      std::int16_t onlineOnly);

}  // namespace zeb
