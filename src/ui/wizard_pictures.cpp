// The wizard's pictures: the left picture and the small picture at the top
// right, from the package's own files (WIZARDLEFTIMAGE:, WIZARDSMALLIMAGE:)
// or the look's default pictures carried in the program, each scaled
// smoothly to the size of its area.
#include "ui/wizard_pictures.h"

#include <cstdint>

#include "core/run.h"
#include "forms/picture_decoding.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "ui/frm_wizard1.h"

namespace zeb {
namespace {

// The pictures every look can fall back to.
constexpr std::string_view kFallbackLeft = "MODERN05";
constexpr std::string_view kFallbackSmall = "MODERNSMALL25";
// The JPEG picture lies in a resource type of its own.
constexpr std::string_view kJpegPicture = "WIZARD2IMAGE";
constexpr std::uint32_t kJpegPictureId = 14;
// The bitmaps are carried packed, in a resource type of their own.
constexpr std::string_view kPackedBitmap = "PACKEDBITMAP";

std::optional<toolkit::Picture> PictureFile(Run& run, const std::string& path) {
  platform::Result<std::string> bytes = run.machine.files().ReadFile(path);
  if (!bytes) return std::nullopt;
  return toolkit::DecodePicture(*bytes);
}

}  // namespace

std::optional<toolkit::Picture> LoadDefaultPicture(Run& run, std::string_view name) {
  platform::Resources& resources = run.machine.resources();
  if (name == kJpegPicture) {
    auto bytes = resources.LoadResourceData(std::string(kJpegPicture), kJpegPictureId);
    if (!bytes) return std::nullopt;
    return toolkit::DecodePicture(*bytes);
  }
  auto bytes = resources.LoadResourceData(std::string(kPackedBitmap), std::string(name));
  if (!bytes) return std::nullopt;
  return toolkit::DecodeBitmapResource(*bytes);
}

toolkit::Picture LoadWizardPicture(Run& run, const std::string& packageFile,
                                   std::string_view lookDefault, std::string_view fallback,
                                   int widthPixels, int heightPixels) {
  std::optional<toolkit::Picture> picture =
      packageFile.empty() ? LoadDefaultPicture(run, lookDefault) : PictureFile(run, packageFile);
  if (!picture) picture = LoadDefaultPicture(run, fallback);
  if (!picture) return {};
  return toolkit::ScalePicture(*picture, widthPixels, heightPixels);
}

// Run once the areas have their final size (after the enlarged layout).
void frmWizard1::LoadPictures() {
  const InterfaceSettings& gui = run_.state.settings.gui;
  const int twipsX = run_.forms.TwipsPerPixelX();
  const int twipsY = run_.forms.TwipsPerPixelY();
  auto pixels = [](int twips, int perPixel) { return (twips + perPixel / 2) / perPixel; };
  imgLeft.picture =
      LoadWizardPicture(run_, gui.WizardLeftImage, look_.leftImage, kFallbackLeft,
                        pixels(imgLeft.width(), twipsX), pixels(imgLeft.height(), twipsY));
  imgSmall.picture =
      LoadWizardPicture(run_, gui.WizardSmallImage, look_.smallImage, kFallbackSmall,
                        pixels(imgSmall.width(), twipsX), pixels(imgSmall.height(), twipsY));
}

}  // namespace zeb
