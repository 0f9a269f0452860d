#include "definition/cipher_file.h"

#include "core/definition_file.h"
#include "definition/cipher_lines.h"

namespace zeb {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

CipherFileResult Refused(std::string reason) { return {{}, std::move(reason), {}}; }

}  // namespace

std::vector<std::string> SplitFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t cr = bytes.find('\r', start);
    if (cr == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, cr - start));
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

CipherFileResult EncipherDefinitionFile(std::string_view plainFile, std::string_view passPhrase) {
  std::vector<std::string> lines = SplitFileLines(plainFile);
  if (lines.empty()) return Refused("the file is empty");
  if (lines.front() == kCipherMarkerLine) return Refused("the file is already enciphered");
  // The marker line takes one of the lines the setup program can hold.
  if (lines.size() + 1 > kMaxDefinitionLines) {
    return Refused("the file has " + std::to_string(lines.size()) +
                   " lines; an enciphered file holds at most " +
                   std::to_string(kMaxDefinitionLines - 1));
  }

  CipherFileResult result;
  if (plainFile.find('\n') != std::string_view::npos &&
      plainFile.find('\r') == std::string_view::npos) {
    result.warning =
        "the file has no CR line ends, so the setup program reads it as one line; "
        "save it with CR LF line ends";
  }
  result.bytes.append(kCipherMarkerLine).append(kLineEnd);
  for (const std::string& line : lines) {
    result.bytes.append(EncipherLine(line, passPhrase)).append(kLineEnd);
  }
  return result;
}

CipherFileResult DecipherDefinitionFile(std::string_view encipheredFile,
                                        std::string_view passPhrase) {
  std::vector<std::string> lines = SplitFileLines(encipheredFile);
  if (lines.empty()) return Refused("the file is empty");
  if (lines.front() != kCipherMarkerLine) {
    return Refused("the file is not enciphered (its first line is not the marker line)");
  }

  CipherFileResult result;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::optional<std::string> plain = DecipherLine(lines[i], passPhrase);
    if (!plain) return Refused("line " + std::to_string(i + 1) + " cannot be deciphered");
    result.bytes.append(*plain).append(kLineEnd);
  }
  return result;
}

}  // namespace zeb
