// The wizard's pictures (the left picture and the small one at the top
// right): a picture file of the package, or a default picture carried in
// the program, scaled smoothly to the size of the area that shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/picture.h"

namespace zeb {

class Run;

// A default picture by its resource name: the bitmap resources
// "MODERN05", "MODERNSMALL16" and "MODERNSMALL25", or the JPEG picture
// "WIZARD2IMAGE" (resource 14 of the type of that name). Nothing when the
// program lacks it or it cannot be decoded.
std::optional<toolkit::Picture> LoadDefaultPicture(Run& run, std::string_view name);

// The package's picture file (BMP, JPEG or GIF; empty: none named), or
// else the look's default picture; when that cannot be read or decoded,
// the fallback picture. Scaled to the area's size in pixels; an empty
// picture when none of them can be shown.
toolkit::Picture LoadWizardPicture(Run& run, const std::string& packageFile,
                                   std::string_view lookDefault, std::string_view fallback,
                                   int widthPixels, int heightPixels);

}  // namespace zeb
