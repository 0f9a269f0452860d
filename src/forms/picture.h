// A picture shown by a picture box, an image or a form's icon: a bitmap or
// icon resource of the program, or pixels made by the program (a decoded or
// resized picture).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zeb::toolkit {

class Picture {
 public:
  enum class Kind { None, BitmapResource, IconResource, Pixels };

  Picture() = default;
  static Picture BitmapResource(std::string name) { return Picture(Kind::BitmapResource, std::move(name)); }
  static Picture IconResource(std::string name) { return Picture(Kind::IconResource, std::move(name)); }
  // Rows from the top, each pixel 0x00RRGGBB.
  static Picture FromPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    Picture picture(Kind::Pixels, {});
    picture.width_ = width;
    picture.height_ = height;
    picture.pixels_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels));
    return picture;
  }

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  const std::string& resourceName() const { return resourceName_; }
  int width() const { return width_; }    // pixels; 0 for resources
  int height() const { return height_; }  // pixels; 0 for resources
  const std::vector<std::uint32_t>* pixels() const { return pixels_.get(); }

  // Two pictures are the same when they name the same resource or share the
  // same pixels.
  friend bool operator==(const Picture& a, const Picture& b) {
    return a.kind_ == b.kind_ && a.resourceName_ == b.resourceName_ && a.pixels_ == b.pixels_;
  }

 private:
  Picture(Kind kind, std::string name) : kind_(kind), resourceName_(std::move(name)) {}

  Kind kind_ = Kind::None;
  std::string resourceName_;
  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<const std::vector<std::uint32_t>> pixels_;
};

}  // namespace zeb::toolkit
