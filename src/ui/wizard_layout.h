// The wizard's appearance rules that depend on nothing but their inputs:
// which of the six looks a package gets, the layout scale for large
// screens, the wider buttons of some languages and the shortening of a long
// folder name in the folder label.
#pragma once

#include <string>
#include <string_view>

#include "core/run_state.h"

namespace zeb {

// One of the six looks (GUITYPE: WIZARD1 to WIZARD6).
struct WizardLook {
  int variant = 1;
  // The second button set (cmdGoEnd2, ...): the WIZARD3 family.
  bool secondSet = false;
  // The second set's buttons carry pictures (WIZARD3, WIZARD5); the others
  // read "<- Back" and "Next ->".
  bool buttonPictures = false;
  // The first set drawn with the themed look (WIZARD2).
  bool themedButtons = false;
  // Next stays disabled on the information screen until "agree" is chosen.
  bool nextWaitsForAgreement = false;
  // The default pictures, by resource name.
  std::string_view leftImage = "MODERN05";
  std::string_view smallImage = "MODERNSMALL25";
};

// The look of the run's GUITYPE:. The WIZARD3 family falls back to WIZARD1
// on Windows 95 and NT 4 (OsMajor 4, OsMinor 0) and on 98's first release
// line (OsMinor 3).
WizardLook LookOf(const RunState& state);

// The layout scale: 0 normal, 2 or 3 enlarged. `setting` is
// HIRESOLUTIONSCALE: (0 off, 1 automatic, 2 or 3 forced). On a narrow
// screen the scope box and three link boxes do not fit the normal layout:
// above 775 pixels the enlarged layout is chosen, below it the "Programs
// folder" box is dropped.
struct LayoutScale {
  int scale = 0;
  bool dropProgramsBox = false;
};
LayoutScale ChooseLayoutScale(int setting, int screenWidthPixels, bool scopeBoxShown,
                              bool allThreeLinkBoxes);

// Scale 2 or 3.
inline bool IsEnlarged(int scale) { return scale == 2 || scale == 3; }

// How much wider the second set's buttons are for the language (twips).
int LanguageButtonWidening(int languageBase, int scale);

// The folder label's text (MakeSureLocLabelFits): a folder longer than the
// label holds (52 characters; 56 at scale 2, 48 at scale 3) gets up to
// three of its long components cut short with "...". The installation
// always uses the full folder.
std::string FitFolderLabel(std::string_view folder, int scale);

}  // namespace zeb
