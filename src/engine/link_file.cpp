// WriteLinkFile: an internet shortcut is a short text file; any other link
// goes through the shell's shortcut object.
#include <charconv>
#include <string>

#include "core/run_time_error.h"
#include "engine/links.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/machine.h"
#include "platform/shell.h"

namespace zeb {
namespace {

// The whole text as a number; a type mismatch otherwise.
int NumberOf(const std::string& text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw RunTimeError{error_number::TypeMismatch, "Type mismatch"};
  }
  return number;
}

std::string FileNameWithoutExtension(const std::string& path) {
  std::string name = path.substr(path.rfind('\\') + 1);
  std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void WriteInternetShortcut(Run& run, const LinkFileRequest& request) {
  std::string lines = "[InternetShortcut]\r\nURL=" + request.target + "\r\n";
  if (!request.iconIndex.empty()) lines += "IconIndex=" + request.iconIndex + "\r\n";
  if (!request.iconFile.empty()) lines += "IconFile=" + request.iconFile + "\r\n";
  (void)run.machine.files().WriteFile(request.linkFile, run.machine.locale().Utf8ToAnsi(lines));
}

}  // namespace

void WriteLinkFile(Run& run, const LinkFileRequest& request) {
  if (request.linkFile.empty() || request.target.empty()) return;
  if (request.internet) {
    WriteInternetShortcut(run, request);
    return;
  }
  platform::ShellLink link;
  link.target = request.target;
  link.workingFolder = request.workingFolder;
  if (link.workingFolder.empty()) {
    std::size_t slash = request.target.rfind('\\');
    if (slash != std::string::npos) link.workingFolder = request.target.substr(0, slash);
  }
  link.arguments = request.arguments;
  if (!request.iconFile.empty()) {
    link.iconPath = request.iconFile;
    link.iconIndex = NumberOf(request.iconIndex);
  }
  link.description = FileNameWithoutExtension(request.linkFile);
  link.showCommand = NumberOf(request.windowState);
  // A failed write leaves no file; the caller looks for it.
  (void)run.machine.shell().CreateShellLink(request.linkFile, link);
}

}  // namespace zeb
