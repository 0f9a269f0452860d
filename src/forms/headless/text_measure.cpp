#include "forms/headless/text_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zeb::toolkit::headless {

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
int CountCharacters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::vector<std::string_view> SplitParagraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      paragraphs.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

// The character counts of the lines one paragraph wraps into.
std::vector<int> WrapParagraph(std::string_view paragraph, int maxCharacters) {
  std::vector<int> lines;
  int line = -1;  // no word on the line yet
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t blank = paragraph.find(' ', start);
    if (blank == std::string_view::npos) blank = paragraph.size();
    int word = CountCharacters(paragraph.substr(start, blank - start));
    if (line < 0) {
      line = word;
    } else if (maxCharacters > 0 && line + 1 + word > maxCharacters) {
      lines.push_back(line);
      line = word;
    } else {
      line += 1 + word;
    }
    start = blank + 1;
  }
  lines.push_back(std::max(line, 0));
  return lines;
}

}  // namespace

int CharacterWidth(const Font& font) { return static_cast<int>(std::lround(font.size * 10)); }

int LineHeight(const Font& font) { return static_cast<int>(std::lround(font.size * 24)); }

Size MeasureTextByRule(std::string_view text, const Font& font, int wrapWidth) {
  int characterWidth = std::max(CharacterWidth(font), 1);
  int maxCharacters = wrapWidth > 0 ? std::max(wrapWidth / characterWidth, 1) : 0;
  int widest = 0;
  int lineCount = 0;
  for (std::string_view paragraph : SplitParagraphs(text)) {
    for (int line : WrapParagraph(paragraph, maxCharacters)) {
      widest = std::max(widest, line);
      ++lineCount;
    }
  }
  return Size{widest * characterWidth, lineCount * LineHeight(font)};
}

}  // namespace zeb::toolkit::headless
