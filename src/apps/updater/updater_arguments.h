// The updater's command line, as the setup program writes it:
//   /URL:<component list address> /DL:<name> [/SHA256:<hash>]
// and for a chain of components, installed in the order given:
//   /URL:<list> /RMODE /DL:<first> /SHA256:<hash> /DL:<second> /SHA256:<hash>
// Switches are matched ignoring case; a name may hold blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeb::updater {

struct ComponentOrder {
  std::string name;
  std::string sha256;  // as given; empty when the command line gave none
};

struct UpdaterArguments {
  std::string listAddress;
  bool chain = false;  // /RMODE
  std::vector<ComponentOrder> components;
};

// The arguments after the program's own name.
UpdaterArguments ReadUpdaterArguments(std::string_view arguments);

}  // namespace zeb::updater
