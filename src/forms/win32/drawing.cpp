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

namespace {

// A control's background into `dc`, whose origin is the control's own top
// left corner: the form beneath it when it lets the form show through,
// otherwise its back colour. The control's own rectangle.
RECT PaintBackground(HDC dc, const Control& control, bool seeThrough, GdiCache& gdi,
                     const PixelScale& scale) {
  RECT bounds = BoundsOf(control, scale);
  RECT own{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
  if (seeThrough) {
    POINT old;
    SetViewportOrgEx(dc, -bounds.left, -bounds.top, &old);
    PaintSurface(dc, control.form(), bounds, gdi, scale);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  } else {
    FillRect(dc, &own, gdi.BrushFor(control.backColor()));
  }
  return own;
}

}  // namespace

void DrawLabel(HDC dc, const Label& label, GdiCache& gdi, const PixelScale& scale) {
  const RECT own =
      PaintBackground(dc, label, label.backStyle() == BackStyle::Transparent, gdi, scale);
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

namespace {

struct ButtonColours {
  COLORREF top, bottom, frame;
};

// From light at the top to a little darker at the bottom; pressed the other
// way round, so the button looks pushed in.
ButtonColours ColoursOf(bool enabled, bool pressed, bool isDefault) {
  if (!enabled) return {RGB(0xF4, 0xF4, 0xF4), RGB(0xE4, 0xE4, 0xE4), RGB(0xB4, 0xB4, 0xB4)};
  COLORREF frame = isDefault ? RGB(0x3C, 0x6E, 0xB4) : RGB(0x7A, 0x8C, 0xA5);
  if (pressed) return {RGB(0xC6, 0xD3, 0xE5), RGB(0xE6, 0xEC, 0xF4), frame};
  return {RGB(0xFD, 0xFD, 0xFE), RGB(0xD9, 0xE1, 0xEC), frame};
}

BYTE Blend(BYTE from, BYTE to, int step, int steps) {
  return static_cast<BYTE>(from + (to - from) * step / std::max(steps, 1));
}

void FillGradient(HDC dc, const RECT& area, COLORREF top, COLORREF bottom) {
  const int height = area.bottom - area.top;
  for (int y = 0; y < height; ++y) {
    COLORREF colour = RGB(Blend(GetRValue(top), GetRValue(bottom), y, height - 1),
                          Blend(GetGValue(top), GetGValue(bottom), y, height - 1),
                          Blend(GetBValue(top), GetBValue(bottom), y, height - 1));
    RECT line{area.left, area.top + y, area.right, area.top + y + 1};
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &line, nullptr, 0, nullptr);
  }
}

}  // namespace

namespace {

// The drawn look's face: a gradient in a rounded frame, the default button's
// frame thicker and blue.
void DrawDrawnFace(HDC dc, const RECT& bounds, bool enabled, bool pressed, bool isDefault,
                   COLORREF formColour) {
  const ButtonColours colours = ColoursOf(enabled, pressed, isDefault);
  // The form shows at the rounded corners.
  SetBkColor(dc, formColour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &bounds, nullptr, 0, nullptr);
  constexpr int kRound = 6;
  HRGN rounded = CreateRoundRectRgn(bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1,
                                    kRound, kRound);
  SelectClipRgn(dc, rounded);
  FillGradient(dc, bounds, colours.top, colours.bottom);
  SelectClipRgn(dc, nullptr);
  DeleteObject(rounded);

  HPEN pen = CreatePen(PS_SOLID, isDefault && enabled ? 2 : 1, colours.frame);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const int inset = isDefault && enabled ? 1 : 0;
  RoundRect(dc, bounds.left + inset, bounds.top + inset, bounds.right - inset,
            bounds.bottom - inset, kRound, kRound);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// The system's push-button face, as a button that is not owner-drawn shows.
void DrawSystemFace(HDC dc, const RECT& bounds, bool enabled, bool pressed, bool isDefault) {
  RECT face = bounds;
  if (isDefault) {
    FrameRect(dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&face, -1, -1);
  }
  UINT look = DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE);
  DrawFrameControl(dc, &face, DFC_BUTTON, look);
}

constexpr int kGlyphSize = 10;

COLORREF GlyphColour(ButtonGlyph glyph, bool enabled) {
  if (!enabled) return GetSysColor(COLOR_GRAYTEXT);
  switch (glyph) {
    case ButtonGlyph::Cross:
      return RGB(0xB0, 0x30, 0x30);
    case ButtonGlyph::Tick:
      return RGB(0x2E, 0x8B, 0x3E);
    default:
      return RGB(0x2F, 0x6B, 0xB3);
  }
}

// The glyph in a square of kGlyphSize pixels at `left`, `top`.
void DrawGlyph(HDC dc, ButtonGlyph glyph, int left, int top, bool enabled) {
  HPEN pen = CreatePen(PS_SOLID, 2, GlyphColour(glyph, enabled));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  const int s = kGlyphSize - 1;
  auto line = [&](int x1, int y1, int x2, int y2) {
    MoveToEx(dc, left + x1, top + y1, nullptr);
    LineTo(dc, left + x2, top + y2);
  };
  switch (glyph) {
    case ButtonGlyph::Cross:
      line(1, 1, s - 1, s - 1);
      line(s - 1, 1, 1, s - 1);
      break;
    case ButtonGlyph::ArrowLeft:
      line(1, s / 2, s, s / 2);
      line(1, s / 2, s / 2, 1);
      line(1, s / 2, s / 2, s - 1);
      break;
    case ButtonGlyph::ArrowRight:
      line(0, s / 2, s - 1, s / 2);
      line(s - 1, s / 2, s / 2, 1);
      line(s - 1, s / 2, s / 2, s - 1);
      break;
    case ButtonGlyph::Tick:
      line(1, s / 2, s / 3, s - 1);
      line(s / 3, s - 1, s, 1);
      break;
    case ButtonGlyph::None:
      break;
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

}  // namespace

void DrawButton(HDC dc, const RECT& bounds, UINT state, const CommandButton& button,
                GdiCache& gdi) {
  const bool enabled = (state & ODS_DISABLED) == 0;
  const bool pressed = (state & ODS_SELECTED) != 0;
  if (button.look() == ButtonLook::Drawn) {
    DrawDrawnFace(dc, bounds, enabled, pressed, button.isDefault(),
                  ToColorRef(button.form().backColor()));
  } else {
    DrawSystemFace(dc, bounds, enabled, pressed, button.isDefault());
  }

  RECT text = bounds;
  InflateRect(&text, -4, -2);
  if (pressed) OffsetRect(&text, 1, 1);
  HGDIOBJ oldFont = SelectObject(dc, gdi.FontFor(button.font()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? ToColorRef(button.foreColor()) : GetSysColor(COLOR_GRAYTEXT));
  // The blanks a caption ends with leave room for the glyph; the glyph
  // takes its own room here.
  std::string captionText = button.caption();
  const ButtonGlyph glyph = button.glyph();
  if (glyph != ButtonGlyph::None) {
    captionText.erase(captionText.find_last_not_of(' ') + 1);
  }
  std::wstring caption = Widen(captionText);
  RECT measured = text;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
            DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
  const int textHeight = measured.bottom - measured.top;
  text.top += std::max(0L, (text.bottom - text.top - textHeight) / 2);
  if (glyph == ButtonGlyph::None) {
    // One line centred in the button; a caption with a line break keeps it.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_WORDBREAK);
  } else {
    // The caption and the glyph after it, centred together on one line.
    constexpr int kGap = 6;
    const int textWidth = measured.right - measured.left;
    const int width = textWidth + kGap + kGlyphSize;
    const int left = text.left + std::max(0L, (text.right - text.left - width) / 2);
    RECT line{left, text.top, left + textWidth, text.top + textHeight};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &line, DT_SINGLELINE);
    DrawGlyph(dc, glyph, left + textWidth + kGap, text.top + (textHeight - kGlyphSize) / 2,
              enabled);
  }
  SelectObject(dc, oldFont);

  if ((state & ODS_FOCUS) != 0 && (state & ODS_NOFOCUSRECT) == 0) {
    RECT focus = bounds;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
}

void DrawAnimatedPicture(HDC dc, const AnimatedPicture& animation, GdiCache& gdi,
                         const PixelScale& scale) {
  const RECT own = PaintBackground(dc, animation, animation.glass(), gdi, scale);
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
