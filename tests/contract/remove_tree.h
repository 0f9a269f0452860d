// Removing a test's scratch folder, for the tests of both platform backends.
#pragma once

#include <string>

#include "platform/files.h"

namespace zeb::contract {

// Removes a folder and everything below it, read-only files too.
void RemoveTree(platform::FileSystem& files, const std::string& folder);

}  // namespace zeb::contract
