// The picture library (stb_image and stb_image_resize from Debian's
// libstb-dev), compiled once, with only the formats the program reads.
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_RESIZE_STATIC

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#endif
#include <stb_image.h>
#include <stb_image_resize.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "forms/stb_pictures.h"

namespace zeb::toolkit::stb {

RgbaPixels Decode(const unsigned char* bytes, int size) {
  RgbaPixels result;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes, size, &result.width, &result.height, &channels, 4);
  if (pixels == nullptr) return {};
  result.rgba.assign(pixels, pixels + static_cast<std::size_t>(result.width) *
                                          static_cast<std::size_t>(result.height) * 4);
  stbi_image_free(pixels);
  return result;
}

RgbaFrames DecodeGifFrames(const unsigned char* bytes, int size) {
  RgbaFrames result;
  int* delays = nullptr;
  int count = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load_gif_from_memory(bytes, size, &delays, &result.width, &result.height,
                                              &count, &channels, 4);
  if (pixels == nullptr || count <= 0 || result.width <= 0 || result.height <= 0) {
    stbi_image_free(pixels);
    STBI_FREE(delays);
    return {};
  }
  const std::size_t frameSize =
      static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height) * 4;
  for (int i = 0; i < count; ++i) {
    const stbi_uc* frame = pixels + frameSize * static_cast<std::size_t>(i);
    result.frames.emplace_back(frame, frame + frameSize);
    result.delays.push_back(delays != nullptr ? delays[i] : 0);
  }
  stbi_image_free(pixels);
  STBI_FREE(delays);
  return result;
}

bool Resize(const unsigned char* input, int inputWidth, int inputHeight, unsigned char* output,
            int outputWidth, int outputHeight) {
  return stbir_resize_uint8_generic(input, inputWidth, inputHeight, 0, output, outputWidth,
                                    outputHeight, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0,
                                    STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE,
                                    STBIR_COLORSPACE_LINEAR, nullptr) != 0;
}

}  // namespace zeb::toolkit::stb
