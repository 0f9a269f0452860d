// The plain values forms are made of: sizes in twips, colours, fonts and the
// enumerations of the form and control properties.
#pragma once

#include <cstdint>
#include <string>

namespace zeb::toolkit {

// Positions and sizes are in twips: 1440 to the inch, 15 to the pixel on a
// 96-DPI screen.
inline constexpr int kTwipsPerInch = 1440;

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A colour in the Windows COLORREF layout (0x00BBGGRR), or a system colour:
// the high bit set and the GetSysColor index in the low byte, as forms store
// "button face" or "highlight".
struct Color {
  std::uint32_t value = 0;

  static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color{static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
                 (static_cast<std::uint32_t>(blue) << 16)};
  }
  static constexpr Color System(int index) {
    return Color{0x80000000u | static_cast<std::uint32_t>(index & 0xFF)};
  }
  constexpr bool IsSystem() const { return (value & 0x80000000u) != 0; }
  constexpr int SystemIndex() const { return static_cast<int>(value & 0xFF); }
  constexpr std::uint8_t Red() const { return value & 0xFF; }
  constexpr std::uint8_t Green() const { return (value >> 8) & 0xFF; }
  constexpr std::uint8_t Blue() const { return (value >> 16) & 0xFF; }
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color Black = Color::Rgb(0, 0, 0);
inline constexpr Color White = Color::Rgb(255, 255, 255);
inline constexpr Color Yellow = Color::Rgb(255, 255, 0);
inline constexpr Color DarkBlue = Color::Rgb(0, 0, 128);
inline constexpr Color Blue = Color::Rgb(0, 0, 255);
// System colours, by their GetSysColor index.
inline constexpr Color Window = Color::System(5);
inline constexpr Color WindowText = Color::System(8);
inline constexpr Color Highlight = Color::System(13);
inline constexpr Color HighlightText = Color::System(14);
inline constexpr Color ButtonFace = Color::System(15);
inline constexpr Color ButtonText = Color::System(18);
}  // namespace colors

// Character sets of a font, Windows' own numbers.
namespace charset {
inline constexpr int Ansi = 0;
inline constexpr int Default = 1;
inline constexpr int ShiftJis = 128;
inline constexpr int Hangul = 129;
inline constexpr int Gb2312 = 134;
inline constexpr int ChineseBig5 = 136;
inline constexpr int Russian = 204;
}  // namespace charset

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int charset = charset::Ansi;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Center };

// Whether a label or shape paints its background or lets the form show through.
enum class BackStyle { Transparent, Opaque };

// The frame of a form.
enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };

// How a command button is drawn: by the system, or by the toolkit in its own
// look (a soft gradient with a rounded frame).
enum class ButtonLook { System, Drawn };

// A small picture a command button shows after its caption.
enum class ButtonGlyph { None, Cross, ArrowLeft, ArrowRight, Tick };

// The frame of a control: none or a thin line.
enum class ControlBorder { None, FixedSingle };

enum class StartUpPosition { Manual, CenterOwner, CenterScreen, WindowsDefault };

enum class MousePointer { Default, Arrow, Hourglass, Hand, IBeam };

enum class ScrollBars { None, Horizontal, Vertical, Both };

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

// Check-box values.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kGrayed = 2;

}  // namespace zeb::toolkit
