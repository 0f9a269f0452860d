// The links phase: the shortcut files of <LINKS>, where they go, whether
// all users or only the current user see them, and the patch's link to its
// own uninstaller.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// Creates every link in order, logs each one, records the folders it
// creates and hands every link file it wrote to the uninstaller. Single
// failures are logged and summed up in one notice (string +38); any other
// run-time error stops the remaining links (string +39). The installation
// goes on in both cases.
void CreateLinks(Run& run);

// What one link file holds.
struct LinkFileRequest {
  std::string linkFile;       // the path of the file to write
  std::string target;         // the program, file or web address it opens
  std::string workingFolder;  // empty: the target's folder
  std::string arguments;
  std::string iconFile;
  std::string iconIndex;    // a number as text
  std::string windowState;  // "5", "3" or "7"
  bool internet = false;    // a ".url" internet shortcut
};

// Writes one link file: an internet shortcut as its lines, any other link
// through the shell's shortcut object. A failure leaves no file, which the
// caller finds by looking. An icon index or window state that is not a
// number raises a type-mismatch run-time error.
void WriteLinkFile(Run& run, const LinkFileRequest& request);

// Refuses a link name that could put the file outside its folder or that
// Windows cannot hold as a file name: a path separator, "..", a reserved
// character or a control character, or nothing at all.
bool IsSafeLinkName(const std::string& name);

// A patch with an uninstaller gets a link to it in the Programs group of the
// program it patches (when that group exists), unless PATCHNOUNINSTALLLINK:.
void AddPatchUninstallLink(Run& run);

// The direction of SwitchLinkScope.
enum class LinkScopeSwitch { ToCurrentUser = 1, ToAllUsers = 2 };

// Rewrites every link's location from the all-users folders to the current
// user's (or back): the location keywords and the special folders' paths.
void SwitchLinkScope(Run& run, LinkScopeSwitch mode);

// Sets LinkScope from the links' location keywords: "ALL", "USER" or "".
// With SHOWLINKCHANGEOPTION: a mixture of both, or neither, ends the run.
void EvaluateLinkScope(Run& run);

}  // namespace zeb
