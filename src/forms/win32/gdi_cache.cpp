#include "forms/win32/gdi_cache.h"

#include <cmath>
#include <cstring>
#include <string>

#include "forms/win32/wide_text.h"

namespace zeb::toolkit::win32 {

namespace {

// "#123" names resource 123; any other text is the resource's name.
LPCWSTR AsResourceId(const std::wstring& name) {
  if (name.size() > 1 && name[0] == L'#') {
    return MAKEINTRESOURCEW(static_cast<WORD>(std::wcstoul(name.c_str() + 1, nullptr, 10)));
  }
  return name.c_str();
}

HBITMAP BitmapFromPixels(const Picture& picture) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.width();
  info.bmiHeader.biHeight = -picture.height();  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const std::vector<std::uint32_t>* pixels = picture.pixels();
  std::size_t count = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
  if (bitmap != nullptr && pixels != nullptr && pixels->size() >= count) {
    std::memcpy(bits, pixels->data(), count * sizeof(std::uint32_t));
  }
  return bitmap;
}

}  // namespace

COLORREF ToColorRef(Color color) {
  if (color.IsSystem()) return GetSysColor(color.SystemIndex());
  return RGB(color.Red(), color.Green(), color.Blue());
}

GdiCache::~GdiCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [colour, brush] : brushes_) DeleteObject(brush);
  for (auto& [picture, bitmap] : bitmaps_) DeleteObject(bitmap);
  for (auto& [picture, size, icon] : icons_) DestroyIcon(icon);
}

HFONT GdiCache::FontFor(const Font& font) {
  FontKey key{font.name, font.size, font.bold, font.italic, font.underline, font.charset};
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  int height = -static_cast<int>(std::lround(font.size * scale_.dpiY / 72.0));
  HFONT handle = CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                             font.underline, FALSE, static_cast<BYTE>(font.charset),
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, Widen(font.name).c_str());
  fonts_.emplace(key, handle);
  return handle;
}

HBRUSH GdiCache::BrushFor(Color color) {
  if (color.IsSystem()) return GetSysColorBrush(color.SystemIndex());
  COLORREF colour = ToColorRef(color);
  auto found = brushes_.find(colour);
  if (found != brushes_.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(colour);
  brushes_.emplace(colour, brush);
  return brush;
}

HBITMAP GdiCache::BitmapFor(const Picture& picture) {
  if (picture.kind() != Picture::Kind::BitmapResource && picture.kind() != Picture::Kind::Pixels) {
    return nullptr;
  }
  for (auto& [known, bitmap] : bitmaps_) {
    if (known == picture) return bitmap;
  }
  HBITMAP bitmap = nullptr;
  if (picture.kind() == Picture::Kind::Pixels) {
    bitmap = BitmapFromPixels(picture);
  } else {
    std::wstring name = Widen(picture.resourceName());
    bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), AsResourceId(name),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  bitmaps_.emplace_back(picture, bitmap);
  return bitmap;
}

HICON GdiCache::IconFor(const Picture& picture, int size) {
  if (picture.kind() != Picture::Kind::IconResource) return nullptr;
  for (auto& [known, knownSize, icon] : icons_) {
    if (known == picture && knownSize == size) return icon;
  }
  std::wstring name = Widen(picture.resourceName());
  auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), AsResourceId(name), IMAGE_ICON,
                                            size, size, size == 0 ? LR_DEFAULTSIZE : 0));
  icons_.emplace_back(picture, size, icon);
  return icon;
}

}  // namespace zeb::toolkit::win32
