// Properties of forms and controls: plain values that tell their owner when
// they change, so that a backend can update the real window and the control
// can raise its events (a check box's Click, a text box's Change).
//
//   lblTitle.caption = "Welcome";          // set; notifies only on a change
//   if (chkDesktop.value() == kChecked)    // read with ()
//   lblTitle.top -= 360;                   // arithmetic properties
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace zeb::toolkit {

// clang-format off
enum class PropertyId {
  // Shared by forms and controls.
  Caption, Left, Top, Width, Height, Visible, Enabled, ForeColor, BackColor, MousePointer,
  FontName, FontSize, FontBold, FontItalic, FontUnderline, FontCharset,
  // Forms.
  BorderStyle, ControlBox, MinButton, MaxButton, ShowInTaskbar, KeyPreview, StartUpPosition, Icon,
  // Controls.
  TabIndex, TabStop, Text, Value, Alignment, AutoSize, WordWrap, UseMnemonic, BackStyle,
  ControlBorder, IsDefault, IsCancel, MultiLine, ScrollBars, Locked, Items, ListIndex, Drive, Path,
  Picture, Stretch, Shape, BorderColor, BorderWidth, Interval, Min, Max, FileName, Speed, Frame,
  Playing, Glass, Look, Glyph,
};
// clang-format on

class PropertyOwner {
 public:
  virtual void PropertyChanged(PropertyId id) = 0;

 protected:
  ~PropertyOwner() = default;
};

template <class T>
class Property {
 public:
  Property(PropertyOwner* owner, PropertyId id, T initial = T{})
      : owner_(owner), id_(id), value_(std::move(initial)) {}
  Property(const Property&) = delete;

  Property& operator=(T value) {
    if (!(value == value_)) {
      value_ = std::move(value);
      owner_->PropertyChanged(id_);
    }
    return *this;
  }
  // Assigning one property to another copies the value.
  Property& operator=(const Property& other) { return *this = T(other.value_); }

  const T& operator()() const { return value_; }
  const T& get() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT: reads like the value

  template <class U>
    requires std::is_arithmetic_v<T> && std::convertible_to<U, T>
  Property& operator+=(U delta) {
    return *this = static_cast<T>(value_ + delta);
  }
  template <class U>
    requires std::is_arithmetic_v<T> && std::convertible_to<U, T>
  Property& operator-=(U delta) {
    return *this = static_cast<T>(value_ - delta);
  }

  PropertyId id() const { return id_; }

 private:
  PropertyOwner* owner_;
  PropertyId id_;
  T value_;
};

}  // namespace zeb::toolkit
