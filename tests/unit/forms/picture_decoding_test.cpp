// Pictures decoded from the bytes of BMP, JPEG and GIF files and of bitmap
// resources, and scaled smoothly, with the small pictures that
// scripts/draw-pictures.sh made under tests/fixtures/pictures.
#include "forms/picture_decoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture_fixture.h"

namespace zeb::toolkit {
namespace {

std::string Fixture(const std::string& name) { return testing::PictureFixture(name); }

std::uint32_t At(const Picture& picture, int x, int y) {
  return (*picture.pixels())[static_cast<std::size_t>(y * picture.width() + x)];
}

// Each channel within `tolerance` of the wanted colour (JPEG is lossy).
bool Near(std::uint32_t colour, std::uint32_t wanted, int tolerance) {
  for (int shift : {0, 8, 16}) {
    int a = static_cast<int>((colour >> shift) & 0xFF);
    int b = static_cast<int>((wanted >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

TEST(PictureDecoding, ReadsBmpJpegAndTheFirstFrameOfAGif) {
  struct Case {
    const char* file;
    int width, height;
    // (x, y, colour) samples
    std::vector<std::tuple<int, int, std::uint32_t>> samples;
    int tolerance;
  };
  const Case cases[] = {
      {"tiny.bmp",
       4,
       2,
       {{0, 0, 0xFF0000}, {1, 0, 0x00FF00}, {2, 0, 0x0000FF}, {3, 0, 0xFFFFFF}, {0, 1, 0x000000}},
       0},
      {"tiny8.bmp", 4, 2, {{0, 0, 0xFF0000}, {2, 0, 0x0000FF}, {3, 1, 0x000000}}, 0},
      {"tiny.jpg", 16, 8, {{0, 0, 0x2050A0}, {15, 7, 0x2050A0}}, 6},
      {"tiny.gif", 3, 2, {{0, 0, 0xFF0000}, {2, 1, 0xFF0000}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::optional<Picture> picture = DecodePicture(Fixture(c.file));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->kind(), Picture::Kind::Pixels);
    EXPECT_EQ(picture->width(), c.width);
    EXPECT_EQ(picture->height(), c.height);
    for (const auto& [x, y, colour] : c.samples) {
      EXPECT_TRUE(Near(At(*picture, x, y), colour, c.tolerance))
          << x << "," << y << ": " << std::hex << At(*picture, x, y);
    }
  }
}

TEST(PictureDecoding, RefusesWhatIsNoPictureItReads) {
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(40, '\0');
  for (const std::string& bytes :
       {std::string(), std::string("not a picture"), Fixture("broken.jpg"), png}) {
    EXPECT_FALSE(DecodePicture(bytes).has_value()) << bytes.size();
    EXPECT_FALSE(DecodeBitmapResource(bytes).has_value()) << bytes.size();
  }
}

// A bitmap resource is the file without its 14-byte header; the rows start
// after the colour table of a bitmap with one.
TEST(PictureDecoding, ABitmapResourceIsTheFileWithoutItsHeader) {
  for (const char* name : {"tiny.bmp", "tiny8.bmp"}) {
    SCOPED_TRACE(name);
    const std::string file = Fixture(name);
    std::optional<Picture> fromFile = DecodePicture(file);
    std::optional<Picture> fromResource = DecodeBitmapResource(file.substr(14));
    ASSERT_TRUE(fromFile && fromResource);
    EXPECT_EQ(fromResource->width(), fromFile->width());
    EXPECT_EQ(*fromResource->pixels(), *fromFile->pixels());
  }
}

TEST(PictureDecoding, ScalesSmoothlyToTheArea) {
  // Black and white side by side, widened: the pixels between go from dark
  // to light with no jump.
  Picture picture = Picture::FromPixels(2, 1, {0x000000, 0xFFFFFF});
  Picture wide = ScalePicture(picture, 8, 3);
  ASSERT_EQ(wide.width(), 8);
  ASSERT_EQ(wide.height(), 3);
  ASSERT_EQ(wide.pixels()->size(), 24u);
  int previous = -1;
  for (int x = 0; x < 8; ++x) {
    const int grey = static_cast<int>(At(wide, x, 1) & 0xFF);
    EXPECT_EQ(At(wide, x, 1), static_cast<std::uint32_t>(grey * 0x010101)) << x;
    EXPECT_GE(grey, previous) << x;
    EXPECT_EQ(At(wide, x, 0), At(wide, x, 2)) << x;
    previous = grey;
  }
  EXPECT_LT(At(wide, 0, 0) & 0xFF, 0x20u);
  EXPECT_GT(At(wide, 7, 0) & 0xFF, 0xE0u);
  const int middle = static_cast<int>(At(wide, 3, 0) & 0xFF);
  EXPECT_GT(middle, 0x40);
  EXPECT_LT(middle, 0xC0);

  // Shrunk, a picture keeps its colours where it is even.
  Picture blue = ScalePicture(*DecodePicture(Fixture("tiny.jpg")), 5, 3);
  EXPECT_TRUE(Near(At(blue, 2, 1), 0x2050A0, 6));

  EXPECT_EQ(ScalePicture(picture, 2, 1), picture);  // its own size: unchanged
  EXPECT_TRUE(ScalePicture(picture, 0, 5).empty());
  EXPECT_TRUE(ScalePicture(Picture::BitmapResource("MODERN05"), 10, 10) ==
              Picture::BitmapResource("MODERN05"));
}

}  // namespace
}  // namespace zeb::toolkit
