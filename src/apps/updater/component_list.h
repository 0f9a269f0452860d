// The component list the updater reads from the /URL: address: plain text,
// one component a line,
//   NAME<TAB>download address<TAB>installer arguments
// The arguments (and the tab before them) may be left out. Blank lines and
// lines starting with "#" are skipped; a line with fewer than two fields,
// or whose download address is not http:// or https://, is ignored. Names
// are matched ignoring case and surrounding blanks; the first line with
// the name counts. Line ends may be LF or CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb::updater {

struct ListedComponent {
  std::string name;
  std::string address;
  std::string arguments;
};

std::vector<ListedComponent> ReadComponentList(std::string_view text);

// The named component of the list, or nothing.
std::optional<ListedComponent> FindComponent(const std::vector<ListedComponent>& list,
                                             std::string_view name);

// True for an http:// or https:// address (scheme in either case) with a
// host and without blanks or control characters.
bool IsWebAddress(std::string_view address);

// The installer's command line: the program path always quoted, then the
// list's arguments.
std::string InstallerCommandLine(const std::string& program, const std::string& arguments);

}  // namespace zeb::updater
