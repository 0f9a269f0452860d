#include "forms/picture_decoding.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "forms/stb_pictures.h"

namespace zeb::toolkit {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kBitfields = 3;

std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

void AppendLittle(std::string& bytes, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Pixels of four bytes to the picture's 0x00RRGGBB, transparent parts laid
// over white.
std::vector<std::uint32_t> Packed(const std::vector<unsigned char>& rgba) {
  std::vector<std::uint32_t> pixels(rgba.size() / 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const unsigned char* p = &rgba[i * 4];
    const unsigned alpha = p[3];
    auto over = [alpha](unsigned channel) {
      return (channel * alpha + 255u * (255u - alpha) + 127u) / 255u;
    };
    pixels[i] = (over(p[0]) << 16) | (over(p[1]) << 8) | over(p[2]);
  }
  return pixels;
}

std::vector<unsigned char> Unpacked(const std::vector<std::uint32_t>& pixels) {
  std::vector<unsigned char> rgba(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgba[i * 4] = static_cast<unsigned char>(pixels[i] >> 16);
    rgba[i * 4 + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgba[i * 4 + 2] = static_cast<unsigned char>(pixels[i]);
    rgba[i * 4 + 3] = 255;
  }
  return rgba;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  stb::RgbaPixels decoded = stb::Decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
  if (decoded.width <= 0 || decoded.height <= 0) return std::nullopt;
  return Picture::FromPixels(decoded.width, decoded.height, Packed(decoded.rgba));
}

std::vector<AnimationFrame> DecodeAnimation(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return {};
  }
  stb::RgbaFrames decoded = stb::DecodeGifFrames(
      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  std::vector<AnimationFrame> frames;
  for (std::size_t i = 0; i < decoded.frames.size(); ++i) {
    const std::vector<unsigned char>& rgba = decoded.frames[i];
    std::vector<std::uint32_t> pixels = Packed(rgba);
    AnimationFrame frame{
        Picture::FromPixels(decoded.width, decoded.height, pixels), decoded.delays[i], {}, {}};
    std::vector<std::uint32_t> mask(pixels.size(), 0);
    bool transparent = false;
    for (std::size_t p = 0; p < pixels.size(); ++p) {
      if (rgba[p * 4 + 3] < 128) {
        transparent = true;
        mask[p] = 0xFFFFFF;
        pixels[p] = 0;
      }
    }
    if (transparent) {
      frame.mask = Picture::FromPixels(decoded.width, decoded.height, std::move(mask));
      frame.cutout = Picture::FromPixels(decoded.width, decoded.height, std::move(pixels));
    }
    frames.push_back(std::move(frame));
  }
  return frames;
}

// A bitmap resource is a BMP file without its 14-byte file header; the
// header says where the rows start: after the info header, the colour
// masks of a BI_BITFIELDS bitmap and the colour table.
std::optional<Picture> DecodeBitmapResource(std::string_view bytes) {
  if (bytes.size() < 40) return std::nullopt;
  const std::uint32_t headerSize = ReadLittle(bytes, 0, 4);
  if (headerSize < 40 || headerSize > bytes.size()) return std::nullopt;
  const std::uint32_t bitCount = ReadLittle(bytes, 14, 2);
  const std::uint32_t compression = ReadLittle(bytes, 16, 4);
  std::uint32_t colours = ReadLittle(bytes, 32, 4);
  if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
  if (colours > 256) return std::nullopt;
  std::uint32_t masks = headerSize == 40 && compression == kBitfields ? 12 : 0;
  const std::uint32_t rowsAt =
      static_cast<std::uint32_t>(kFileHeaderSize) + headerSize + masks + colours * 4;
  std::string file = "BM";
  AppendLittle(file, static_cast<std::uint32_t>(kFileHeaderSize + bytes.size()), 4);
  AppendLittle(file, 0, 4);
  AppendLittle(file, rowsAt, 4);
  file.append(bytes);
  return DecodePicture(file);
}

Picture ScalePicture(const Picture& picture, int width, int height) {
  if (width < 1 || height < 1) return {};
  const std::vector<std::uint32_t>* pixels = picture.pixels();
  if (pixels == nullptr || (picture.width() == width && picture.height() == height)) return picture;
  std::vector<unsigned char> input = Unpacked(*pixels);
  std::vector<unsigned char> output(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height) * 4);
  if (!stb::Resize(input.data(), picture.width(), picture.height(), output.data(), width, height)) {
    return {};
  }
  return Picture::FromPixels(width, height, Packed(output));
}

}  // namespace zeb::toolkit
