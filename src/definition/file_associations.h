// FILETYPEASSOCIATE: lines of <MISCELLANEOUS>.
#pragma once

#include <string>

#include "core/settings.h"

namespace zeb {

inline constexpr std::size_t kMaxFileAssociations = 50;

// Adds the line's association to FileAssociations when the line carries
// one; more than kMaxFileAssociations is the generic parser failure.
void ReadFileAssociationLine(MiscellaneousSettings& settings, const std::string& line);

}  // namespace zeb
