#include "forms/win32/drawing.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/win32/wide_text.h"

namespace zeb::toolkit::win32 {

namespace {

RECT BoundsOf(const Control& control, const PixelScale& scale) {
  return scale.Rect(control.left(), control.top(), control.width(), control.height());
}

void DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& bounds, bool stretch) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  if (stretch) {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
               source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  } else {
    BitBlt(dc, bounds.left, bounds.top, std::min<LONG>(info.bmWidth, bounds.right - bounds.left),
           std::min<LONG>(info.bmHeight, bounds.bottom - bounds.top), source, 0, 0, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

// The whole bitmap stretched to the bounds, combined with what the device
// context holds by the raster operation; no smoothing, so that a mask and
// its picture stay in step.
void StretchWithRop(HDC dc, HBITMAP bitmap, const RECT& bounds, DWORD rop) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
             source, 0, 0, info.bmWidth, info.bmHeight, rop);
  SelectObject(source, old);
  DeleteDC(source);
}

void DrawPicture(HDC dc, const Picture& picture, const RECT& bounds, bool stretch, GdiCache& gdi) {
  if (picture.kind() == Picture::Kind::IconResource) {
    int width = stretch ? bounds.right - bounds.left : 0;
    int height = stretch ? bounds.bottom - bounds.top : 0;
    if (HICON icon = gdi.IconFor(picture, 0)) {
      DrawIconEx(dc, bounds.left, bounds.top, icon, width, height, 0, nullptr, DI_NORMAL);
    }
  } else {
    DrawBitmap(dc, gdi.BitmapFor(picture), bounds, stretch);
  }
}

void DrawShape(HDC dc, const Shape& shape, const RECT& bounds, GdiCache& gdi) {
  RECT box = bounds;
  ShapeKind kind = shape.shape();
  if (kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare) {
    int side = std::min(box.right - box.left, box.bottom - box.top);
    box.left += (box.right - box.left - side) / 2;
    box.top += (box.bottom - box.top - side) / 2;
    box.right = box.left + side;
    box.bottom = box.top + side;
  }
  HPEN pen = shape.border() == ControlBorder::None
                 ? static_cast<HPEN>(GetStockObject(NULL_PEN))
                 : CreatePen(PS_INSIDEFRAME, std::max(shape.borderWidth(), 1),
                             ToColorRef(shape.borderColor()));
  HBRUSH brush = shape.backStyle() == BackStyle::Opaque ? gdi.BrushFor(shape.backColor())
                                                        : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  // A null pen leaves the right and bottom edge unpainted; widen by one.
  int extra = shape.border() == ControlBorder::None ? 1 : 0;
  switch (kind) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
      Ellipse(dc, box.left, box.top, box.right + extra, box.bottom + extra);
      break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
      int corner = std::min(box.right - box.left, box.bottom - box.top) / 5;
      RoundRect(dc, box.left, box.top, box.right + extra, box.bottom + extra, corner, corner);
      break;
    }
    default:
      Rectangle(dc, box.left, box.top, box.right + extra, box.bottom + extra);
      break;
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  if (shape.border() != ControlBorder::None) DeleteObject(pen);
}

}  // namespace

void PaintSurface(HDC dc, const Form& form, const RECT& area, GdiCache& gdi, const PixelScale& scale) {
  FillRect(dc, &area, gdi.BrushFor(form.backColor()));
  for (const Control* control : form.controls()) {
    if (!control->visible()) continue;
    RECT bounds = BoundsOf(*control, scale);
    RECT overlap;
    if (!IntersectRect(&overlap, &bounds, &area)) continue;
    if (control->kind() == ControlKind::Shape) {
      DrawShape(dc, static_cast<const Shape&>(*control), bounds, gdi);
    } else if (control->kind() == ControlKind::Image) {
      const auto& image = static_cast<const Image&>(*control);
      DrawPicture(dc, image.picture(), bounds, image.stretch(), gdi);
      if (image.border() == ControlBorder::FixedSingle) FrameRect(dc, &bounds, gdi.BrushFor(colors::Black));
    }
  }
}

UINT LabelTextFlags(const Label& label) {
  UINT flags = DT_WORDBREAK | DT_EXPANDTABS;
  if (!label.useMnemonic()) flags |= DT_NOPREFIX;
  if (label.alignment() == Alignment::Center) flags |= DT_CENTER;
  if (label.alignment() == Alignment::Right) flags |= DT_RIGHT;
  return flags;
}

void DrawLabel(HDC dc, const Label& label, GdiCache& gdi, const PixelScale& scale) {
  RECT bounds = BoundsOf(label, scale);
  RECT own{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
  if (label.backStyle() == BackStyle::Transparent) {
    POINT old;
    SetViewportOrgEx(dc, -bounds.left, -bounds.top, &old);
    PaintSurface(dc, label.form(), bounds, gdi, scale);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  } else {
    FillRect(dc, &own, gdi.BrushFor(label.backColor()));
  }
  RECT text = own;
  if (label.border() == ControlBorder::FixedSingle) {
    FrameRect(dc, &own, gdi.BrushFor(colors::Black));
    InflateRect(&text, -1, -1);
  }
  HGDIOBJ oldFont = SelectObject(dc, gdi.FontFor(label.font()));
  SetBkMode(dc, TRANSPARENT);
  bool enabled = label.enabled() && label.form().enabled();
  SetTextColor(dc, enabled ? ToColorRef(label.foreColor()) : GetSysColor(COLOR_GRAYTEXT));
  std::wstring caption = Widen(label.caption());
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, LabelTextFlags(label));
  SelectObject(dc, oldFont);
}

void DrawPictureBox(HDC dc, const RECT& bounds, const PictureBox& box, GdiCache& gdi) {
  FillRect(dc, &bounds, gdi.BrushFor(box.backColor()));
  DrawPicture(dc, box.picture(), bounds, false, gdi);
}

void DrawAnimatedPicture(HDC dc, const AnimatedPicture& animation, GdiCache& gdi,
                         const PixelScale& scale) {
  RECT bounds = BoundsOf(animation, scale);
  RECT own{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
  if (animation.glass()) {
    POINT old;
    SetViewportOrgEx(dc, -bounds.left, -bounds.top, &old);
    PaintSurface(dc, animation.form(), bounds, gdi, scale);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  } else {
    FillRect(dc, &own, gdi.BrushFor(animation.backColor()));
  }
  const AnimationFrame* frame = animation.CurrentFrame();
  if (frame == nullptr) return;
  if (frame->mask.empty()) {
    DrawBitmap(dc, gdi.BitmapFor(frame->picture), own, true);
    return;
  }
  // The transparent parts keep what lies beneath: the mask clears the
  // frame's own parts, the cut-out paints them.
  StretchWithRop(dc, gdi.BitmapFor(frame->mask), own, SRCAND);
  StretchWithRop(dc, gdi.BitmapFor(frame->cutout), own, SRCPAINT);
}

}  // namespace zeb::toolkit::win32
