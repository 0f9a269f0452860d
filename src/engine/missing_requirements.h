// What happens when a custom prerequisite is missing. Its ACTIONTOTAKE:
// says: 0 refuse the installation; 1 download and install it with the
// internet updater when the computer is online through a LAN (else the
// download page); 2 the download page; 3 download and install it when
// online (else the page); 4 run the installers that travel with the
// package (RUNFILE:), at start-up through the dialog with RUNFILENOW:1,
// otherwise as the first step of the installation. Prerequisites a failed
// one REQUIRES: are dealt with together with it. Success is only ever
// judged by evaluating the prerequisite again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/run.h"
#include "requirements/web_page.h"

namespace zeb {

// The maker's web site: the pages "req" + component + ".html" lie there.
#ifndef ZEB_MAKER_SITE
#define ZEB_MAKER_SITE "https://www.zebsetup.example/"
#endif
inline constexpr const char* kMakerSite = ZEB_MAKER_SITE;
// The maker's component list (IUFILE:ZEB Setup), a build setting. Empty:
// there is none, and such components are offered their download page.
#ifndef ZEB_COMPONENT_LIST_ADDRESS
#define ZEB_COMPONENT_LIST_ADDRESS ""
#endif
inline constexpr const char* kMakerComponentList = ZEB_COMPONENT_LIST_ADDRESS;

// The start-up step after the evaluation: every failed prerequisite is
// dealt with; returns when the installation may go on, ends the run
// otherwise.
void HandleMissingRequirements(Run& run);

// Loads prerequisite n (1-based) into the run's missing requirement; a
// prerequisite nothing can be done about is refused (the run ends).
void PrepareMissingRequirement(Run& run, int n);

// The refusal of prerequisite n: its notice (in a very silent run, the
// error-return file), the one-line log and the end of the run.
[[noreturn]] void RefuseMissingRequirement(Run& run, int n);

// The missing requirement was not installed: the one-line log and the end
// of the run.
[[noreturn]] void AbandonMissingRequirement(Run& run, std::uint32_t outcome);

// What the dialog offers, as its loading settles it: download and install
// (1 and 3) only with the internet updater, a component list to give it,
// and a connection (1: a LAN).
std::int16_t SettleRequirementDownload(Run& run, std::int16_t download,
                                       const ConnectionReport& connection);

// The component the internet updater is asked for: its name in the
// updater's list (IUNAME64: on 64-bit Windows when given) followed by
// " /SHA256:" and the hash its installer must have. Empty when the package
// gives no hash for it: a component is only downloaded and run when the
// package's own definition file vouches for what arrives.
std::string UpdaterComponent(const CustomPrerequisite& prerequisite, bool is64BitWindows);

// The file the internet updater leaves in the temporary folder when it
// could not install a component: its first line says why (a download
// whose SHA-256 did not match was deleted, the list could not be read).
inline constexpr const char* kUpdaterReturnFile = "zebiu-ret1.dat";

// The internet updater the run wrote, and its command line for the
// missing requirement.
std::string InternetUpdaterPath(Run& run);
std::string UpdaterCommandLine(Run& run);

// The dialog's install button: runs the package's installers (mode 4) or
// the internet updater, then evaluates the prerequisite again. True when
// it is there now; every other outcome ends the run (after the download
// page, when the computer is online).
bool InstallMissingRequirement(Run& run);

// The dialog's download-page button: opens the page in the browser, when
// there is one, and ends the run.
[[noreturn]] void OpenRequirementPage(Run& run);
// The same without ending the run: the page, when there is one (only a web
// address is opened).
void OpenRequirementWebpage(Run& run);

// The command lines of a "<RUN>"-joined list, trimmed.
std::vector<std::string> RunFileEntries(const std::string& list);

// The installation phase: the installers of every failed prerequisite with
// ACTIONTOTAKE:4 run now, each prerequisite evaluated again; a failure ends
// the run. Lines go to the open installation log.
void RunPreinstallPrerequisites(Run& run);

}  // namespace zeb
