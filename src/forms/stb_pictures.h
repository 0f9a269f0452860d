// The two calls the program makes of the picture library, so that its
// header is compiled in one place only (stb_pictures.cpp).
#pragma once

#include <vector>

namespace zeb::toolkit::stb {

// Four bytes a pixel (red, green, blue, alpha), rows from the top.
struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// A BMP, JPEG or GIF file's first picture; width 0 when it cannot be read.
RgbaPixels Decode(const unsigned char* bytes, int size);

// The frames of a GIF file, each the whole picture as it shows at that
// moment, with the time it shows in milliseconds; none when it cannot be
// read.
struct RgbaFrames {
  int width = 0;
  int height = 0;
  std::vector<std::vector<unsigned char>> frames;
  std::vector<int> delays;
};
RgbaFrames DecodeGifFrames(const unsigned char* bytes, int size);

// Scales four-byte pixels with the triangle filter (bilinear when
// enlarging); false when the library fails.
bool Resize(const unsigned char* input, int inputWidth, int inputHeight, unsigned char* output,
            int outputWidth, int outputHeight);

}  // namespace zeb::toolkit::stb
