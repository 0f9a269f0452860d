// The drawing objects the forms use, made once and kept until the backend
// ends: fonts at the screen's resolution, brushes, bitmaps and icons.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/picture.h"
#include "forms/types.h"

namespace zeb::toolkit::win32 {

COLORREF ToColorRef(Color color);

// Twips to pixels at the screen's resolution (15 twips a pixel at 96 DPI).
struct PixelScale {
  int dpiX = 96;
  int dpiY = 96;
  int X(int twips) const { return MulDiv(twips, dpiX, kTwipsPerInch); }
  int Y(int twips) const { return MulDiv(twips, dpiY, kTwipsPerInch); }
  int TwipsX(int pixels) const { return MulDiv(pixels, kTwipsPerInch, dpiX); }
  int TwipsY(int pixels) const { return MulDiv(pixels, kTwipsPerInch, dpiY); }
  RECT Rect(int left, int top, int width, int height) const {
    return RECT{X(left), Y(top), X(left) + X(width), Y(top) + Y(height)};
  }
};

class GdiCache {
 public:
  explicit GdiCache(PixelScale scale) : scale_(scale) {}
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;
  ~GdiCache();

  HFONT FontFor(const Font& font);
  HBRUSH BrushFor(Color color);
  // A bitmap resource or the pixels of a picture; null when there is none.
  HBITMAP BitmapFor(const Picture& picture);
  // An icon resource at a size in pixels (0: the system's large icon size).
  HICON IconFor(const Picture& picture, int size);

 private:
  using FontKey = std::tuple<std::string, double, bool, bool, bool, int>;

  PixelScale scale_;
  std::map<FontKey, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::vector<std::pair<Picture, HBITMAP>> bitmaps_;
  std::vector<std::tuple<Picture, int, HICON>> icons_;
};

}  // namespace zeb::toolkit::win32
