// What the form draws itself: its background with the shapes and images on
// it, and the owner-drawn labels and picture boxes. A transparent label
// draws the part of the form beneath it first, so it shows the form's
// current colour, a white panel or a picture through its background.
#pragma once

#include <windows.h>

#include "forms/win32/gdi_cache.h"

namespace zeb::toolkit {
class CommandButton;
class Form;
class AnimatedPicture;
class Label;
class PictureBox;
}  // namespace zeb::toolkit

namespace zeb::toolkit::win32 {

// The form's background, shapes and images within `area` (inner-area
// pixels), drawn into a device context whose origin is the inner area's.
void PaintSurface(HDC dc, const Form& form, const RECT& area, GdiCache& gdi, const PixelScale& scale);

// A label into `dc`, whose origin is the label's own top left corner.
void DrawLabel(HDC dc, const Label& label, GdiCache& gdi, const PixelScale& scale);

void DrawPictureBox(HDC dc, const RECT& bounds, const PictureBox& box, GdiCache& gdi);

// A button the toolkit paints itself (its own look, or the system's face
// with a glyph after the caption) into `dc`, whose origin is the button's
// own top left corner; `state` holds the ODS_ flags of the draw request.
void DrawButton(HDC dc, const RECT& bounds, UINT state, const CommandButton& button, GdiCache& gdi);

// The frame an animated picture shows, stretched to its size, over the form
// (glass) or its back colour, into `dc`, whose origin is the control's own
// top left corner.
void DrawAnimatedPicture(HDC dc, const AnimatedPicture& animation, GdiCache& gdi,
                         const PixelScale& scale);

// The flags DrawText uses for a label; measuring uses the same.
UINT LabelTextFlags(const Label& label);

}  // namespace zeb::toolkit::win32
