// Whether a user who is not an administrator can install the package
// (ALLOWNONADMIN:), and the folder such a user installs under.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// Passes only when all hold:
//   - not Windows NT 4.0, and no folder keyword names an administrator's folder;
//   - an internet updater of major version 1 finds MSINET.OCX in the System folder;
//   - Program Files is writable, or else the user's application-data folder
//     exists (it becomes perUserBase);
//   - an upgrade's earlier version, when found, lies in a writable folder;
//   - every destination outside <PROGRAMFOLDER> is writable;
//   - every registry statement names HKEY_CURRENT_USER.
bool PassesNonAdministratorTest(Run& run, std::string& perUserBase);

}  // namespace zeb
