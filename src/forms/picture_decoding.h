// Pictures read from bytes: a BMP, JPEG or GIF file held in memory (a GIF
// gives its first frame), and a bitmap resource (a BMP without its file
// header). A picture is scaled smoothly to the size of the area that shows
// it. The decoding is the same on every computer; a backend only shows the
// pixels.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "forms/picture.h"

namespace zeb::toolkit {

// The picture in a BMP, JPEG or GIF file's bytes; nothing when the bytes
// are none of these or are damaged.
std::optional<Picture> DecodePicture(std::string_view bytes);

// One picture of an animation and how long it shows, in milliseconds (0
// when the file leaves that to the player). The picture lies over white;
// when the frame has transparent parts, `mask` is white there and black
// elsewhere and `cutout` is the picture with those parts black, so that a
// player can lay the frame over anything.
struct AnimationFrame {
  Picture picture;
  int delay = 0;
  Picture mask;
  Picture cutout;
};

// The frames of an animated GIF file's bytes, in order, each the whole
// picture as it shows then; a still GIF gives one. Empty when the bytes are
// not a GIF file or are damaged.
std::vector<AnimationFrame> DecodeAnimation(std::string_view bytes);

// The picture of a bitmap resource: the bitmap's header, colour table and
// rows, as a resource holds them.
std::optional<Picture> DecodeBitmapResource(std::string_view bytes);

// The picture scaled to width x height pixels by bilinear interpolation.
// A picture that has that size already, or that holds no pixels, comes
// back as it is; a size below 1 gives an empty picture.
Picture ScalePicture(const Picture& picture, int width, int height);

}  // namespace zeb::toolkit
