#include "platform/sim/paths.h"

#include <cctype>

#include "platform/sim/case_folding.h"

namespace zeb::sim {
namespace {

using platform::OsError;

constexpr std::size_t kMaxPath = 259;  // MAX_PATH without the terminating NUL

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

bool IsDriveSpec(std::string_view text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\\', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool HasInvalidCharacter(std::string_view name, bool wildcardsAllowed) {
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20) return true;
    if (std::string_view("<>:\"|").find(c) != std::string_view::npos) return true;
    if ((c == '*' || c == '?') && !wildcardsAllowed) return true;
  }
  return false;
}

// Applies the Win32 name rules to the names of a path that is not in a
// long-path form.
// A listing pattern keeps its trailing dot ("*." lists names without one).
void Normalise(std::vector<std::string>& parts, bool wildcards) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string& part = parts[i];
    if (part == ".") continue;
    if (part == "..") {
      if (!out.empty()) out.pop_back();
      continue;
    }
    bool pattern =
        wildcards && i + 1 == parts.size() && part.find_first_of("*?") != std::string::npos;
    while (!pattern && !part.empty() && (part.back() == '.' || part.back() == ' ')) {
      part.pop_back();
    }
    if (part.empty()) continue;
    out.push_back(std::move(part));
  }
  parts = std::move(out);
}

platform::Status Validate(const std::vector<std::string>& parts, bool wildcards, bool longForm) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (longForm && (parts[i] == "." || parts[i] == "..")) return OsError::InvalidName;
    bool last = i + 1 == parts.size();
    if (HasInvalidCharacter(parts[i], wildcards && last)) return OsError::InvalidName;
  }
  return platform::Status::Ok();
}

// "server\share\rest" after the UNC prefix.
platform::Result<PathRef> ParseShare(std::string_view text) {
  std::vector<std::string> names = Split(text);
  if (names.size() < 2) return OsError::InvalidName;
  PathRef path;
  path.volume = "\\\\" + names[0] + "\\" + names[1];
  path.parts.assign(names.begin() + 2, names.end());
  return path;
}

PathRef DrivePath(char letter, std::string_view rest) {
  PathRef path;
  path.volume =
      std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))) + ":";
  path.parts = Split(rest);
  return path;
}

}  // namespace

std::string PathRef::Text() const {
  std::string text = volume;
  if (parts.empty()) return text + "\\";
  for (const std::string& part : parts) text += "\\" + part;
  return text;
}

PathRef PathRef::Parent() const {
  PathRef parent = *this;
  if (!parent.parts.empty()) parent.parts.pop_back();
  return parent;
}

PathRef PathRef::Child(std::string name) const {
  PathRef child = *this;
  child.parts.push_back(std::move(name));
  return child;
}

bool EndsWithSeparator(std::string_view text) {
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

platform::Result<PathRef> ParsePath(std::string_view text, std::string_view currentFolder,
                                    ParseOptions options) {
  if (text.empty()) return OsError::PathNotFound;

  if (text.starts_with("\\\\?\\") || text.starts_with("\\\\.\\")) {
    if (!options.longFormAllowed) return OsError::InvalidName;
    std::string_view rest = text.substr(4);
    platform::Result<PathRef> path = OsError::InvalidName;
    if (StartsWithIgnoringCase(rest, "UNC\\")) {
      path = ParseShare(rest.substr(4));
    } else if (IsDriveSpec(rest) && (rest.size() == 2 || rest[2] == '\\')) {
      path = DrivePath(rest[0], rest.substr(2));
    }
    if (!path) return path;
    if (auto status = Validate(path->parts, options.allowWildcards, true); !status) {
      return status.error();
    }
    return path;
  }

  std::string written(text);
  for (char& c : written) {
    if (c == '/') c = '\\';
  }
  std::string_view w(written);

  platform::Result<PathRef> path = OsError::InvalidName;
  if (w.starts_with("\\\\")) {
    path = ParseShare(w.substr(2));
  } else if (IsDriveSpec(w) && w.size() > 2 && w[2] == '\\') {
    path = DrivePath(w[0], w.substr(3));
  } else {
    auto current = ParsePath(currentFolder, {}, {});
    if (!current) return current.error();
    PathRef base = *current;
    std::string_view rest = w;
    if (IsDriveSpec(w)) {
      // "C:name": against the current folder when it is on that drive.
      PathRef drive = DrivePath(w[0], {});
      if (drive.volume != base.volume) base = drive;
      rest = w.substr(2);
    } else if (w.starts_with("\\")) {
      base.parts.clear();
    }
    for (std::string& name : Split(rest)) base.parts.push_back(std::move(name));
    path = base;
  }
  if (!path) return path;
  Normalise(path->parts, options.allowWildcards);
  if (auto status = Validate(path->parts, options.allowWildcards, false); !status) {
    return status.error();
  }
  if (DecodeUtf8(path->Text()).size() > kMaxPath) return OsError::FilenameTooLong;
  return path;
}

}  // namespace zeb::sim
