// File attributes as the system reads and sets them: on NT-family Windows
// through the wide long-path forms ("\\?\" and "\\?\UNC\"), elsewhere on the
// path as given.
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"

namespace zeb {

// The path in the form the attribute queries use.
std::string AttributePath(const Run& run, const std::string& path);

// The attribute bits; 0 when they are exactly "normal". Raises the run-time
// error 53 when the query fails.
std::uint32_t GetAttributes(Run& run, const std::string& path);

// Errors are ignored.
void SetAttributes(Run& run, const std::string& path, std::uint32_t attributeBits);

}  // namespace zeb
