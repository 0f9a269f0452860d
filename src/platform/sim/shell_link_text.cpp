#include "platform/sim/shell_link_text.h"

#include <charconv>

namespace zeb::sim {
namespace {

constexpr std::string_view kHeader = "[Shell Link]";

bool ReadNumber(std::string_view text, long long& number) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ShellLinkText(const platform::ShellLink& link) {
  std::string text(kHeader);
  text += "\r\nTarget=" + link.target;
  text += "\r\nArguments=" + link.arguments;
  text += "\r\nWorkingFolder=" + link.workingFolder;
  text += "\r\nDescription=" + link.description;
  text += "\r\nIconPath=" + link.iconPath;
  text += "\r\nIconIndex=" + std::to_string(link.iconIndex);
  text += "\r\nShowCommand=" + std::to_string(link.showCommand);
  text += "\r\nHotkey=" + std::to_string(link.hotkey);
  text += "\r\n";
  return text;
}

platform::Result<platform::ShellLink> ParseShellLinkText(std::string_view text) {
  if (!text.starts_with(kHeader)) return platform::OsError::InvalidParameter;
  platform::ShellLink link;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 2;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = line.substr(0, equals);
    std::string value(line.substr(equals + 1));
    long long number = 0;
    if (key == "Target")
      link.target = value;
    else if (key == "Arguments")
      link.arguments = value;
    else if (key == "WorkingFolder")
      link.workingFolder = value;
    else if (key == "Description")
      link.description = value;
    else if (key == "IconPath")
      link.iconPath = value;
    else if (key == "IconIndex" && ReadNumber(value, number))
      link.iconIndex = static_cast<int>(number);
    else if (key == "ShowCommand" && ReadNumber(value, number))
      link.showCommand = static_cast<int>(number);
    else if (key == "Hotkey" && ReadNumber(value, number))
      link.hotkey = static_cast<std::uint16_t>(number);
  }
  return link;
}

}  // namespace zeb::sim
