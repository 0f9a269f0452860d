// The cipher of enciphered definition files: lines, their text forms and
// whole files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definition/cipher_encodings.h"
#include "definition/cipher_file.h"
#include "definition/cipher_lines.h"

namespace zeb {
namespace {

// The pass phrase the known vectors were made with (the default build setting).
constexpr std::string_view kPassPhrase = "zebsetupcipher";

std::string PrintableAscii() {
  std::string line;
  for (char c = ' '; c <= '~'; ++c) line += c;
  return line;
}

std::string EveryByteButCarriageReturn() {
  std::string line;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r') line += static_cast<char>(b);
  }
  return line;
}

bool IsBase64Text(const std::string& text) {
  return text.find_first_not_of(
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
         std::string::npos;
}

TEST(EncipherLine, RoundTripsEveryKindOfLine) {
  const std::vector<std::string> lines = {
      "",
      " ",
      "    ",
      "\t",
      "A",
      "NAME:Hello Notes",
      PrintableAscii(),
      "Caf\xE9 \xDCn\xEF" "code \x80 \xA9 \xDF\xE4\xF6\xFC \xC0\xC9\xD1",  // windows-1252
      EveryByteButCarriageReturn(),
      std::string(5000, 'x'),
      std::string(3000, '\0'),
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line.substr(0, 40) + " (" + std::to_string(line.size()) + " bytes)");
    std::string enciphered = EncipherLine(line, kPassPhrase);
    EXPECT_TRUE(IsBase64Text(enciphered));
    EXPECT_EQ(enciphered.empty(), line.empty());
    if (!line.empty()) {
      EXPECT_NE(DecodeBase64(enciphered, false), line);
    }
    EXPECT_EQ(DecipherLine(enciphered, kPassPhrase), line);
  }
}

TEST(EncipherLine, DependsOnThePassPhrase) {
  const std::string line = "NAME:Hello Notes";
  std::string enciphered = EncipherLine(line, kPassPhrase);
  EXPECT_NE(EncipherLine(line, "zebsetupciphes"), enciphered);
  EXPECT_NE(EncipherLine(line, ""), enciphered);
  EXPECT_NE(DecipherLine(enciphered, "zebsetupciphes"), line);
  // An empty pass phrase is a key of its own (a single NUL byte).
  EXPECT_EQ(DecipherLine(EncipherLine(line, ""), ""), line);
}

// Fixed vectors: files enciphered today must decipher with every later build,
// so any change to the cipher's parameters, generator or rounding fails here.
TEST(DecipherLine, KnownLinesGiveKnownText) {
  struct Vector {
    std::string_view passPhrase;
    std::string plain;
    std::string enciphered;
  };
  const std::vector<Vector> vectors = {
      {kPassPhrase, "A", "oA=="},
      {kPassPhrase, "NAME:Hello Notes", "0jz/HaOTXoe8A7FeSPWFZw=="},
      {"", "NAME:Hello Notes", "l742X6qTmJnq8X+kqlhiaw=="},
      {kPassPhrase, "Caf\xE9 \xDCn\xEF" "code \x80", "k/cSzzJcGElPh1CJF8g="},
      {kPassPhrase, PrintableAscii(),
       "2IToXkPyB3YcGVSj1EHkovvAXuXeslL8suausOTKsykISjmLjOliz/7vFCYR7WwWN4CgTpV96iQxQiLX37U/"
       "cqn9l3wBkCopyFkSnh0oFggHvFhx+PINDYpzXoXv/Ak="},
  };
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.plain);
    EXPECT_EQ(DecipherLine(v.enciphered, v.passPhrase), v.plain);
    EXPECT_EQ(EncipherLine(v.plain, v.passPhrase), v.enciphered);
  }
  EXPECT_EQ(CipherLine("NAME:Hello Notes", CipherForm::Plain, CipherForm::Hexadecimal, kPassPhrase),
            "D23CFF1DA3935E87BC03B15E48F58567");
  EXPECT_EQ(CipherLine("D23CFF1DA3935E87BC03B15E48F58567", CipherForm::Hexadecimal,
                       CipherForm::Plain, kPassPhrase),
            "NAME:Hello Notes");
}

TEST(DecipherLine, RefusesTextThatIsNotBase64) {
  const std::vector<std::string> lines = {
      "NAME:Hello Notes",  // a plain line: "NAMEHelloNotes" is not whole groups of four
      "<INSTALL>",
      "oA=",         // not a whole group
      "oA==oA==",    // fill characters inside
      "o===",        // three fill characters
      "o=A=",
      "====",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(DecipherLine(line, kPassPhrase), std::nullopt);
  }
}

TEST(DecipherLine, DropsBlanksAndLineBreaksInside) {
  EXPECT_EQ(DecipherLine("  0jz/HaOT Xoe8A7Fe\r\nSPWF\tZw==  ", kPassPhrase), "NAME:Hello Notes");
  EXPECT_EQ(DecipherLine("   ", kPassPhrase), "");
}

TEST(EncipheredLineForms, Base64FollowsTheStandard) {
  // RFC 4648, section 10.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\xFF\xFE\x00", 3), "//4A"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text, false), bytes);
  }
  EXPECT_EQ(DecodeBase64("  Zm9v  ", false), "foo");  // trimmed first
  EXPECT_EQ(DecodeBase64("Zm 9v", false), std::nullopt);
  EXPECT_EQ(DecodeBase64("Zm 9v", true), "foo");
}

TEST(EncipheredLineForms, HexadecimalTakesTwoDigitsPerByte) {
  EXPECT_EQ(EncodeHex(std::string("\x00\x7F\x80\xFF", 4)), "007F80FF");
  EXPECT_EQ(DecodeHex("007f80FF", false), std::string("\x00\x7F\x80\xFF", 4));
  EXPECT_EQ(DecodeHex("41 42", false), std::nullopt);
  EXPECT_EQ(DecodeHex("41 42", true), "AB");
  EXPECT_EQ(DecodeHex("414", true), std::nullopt);
  // Every pair of forms leads through the same bytes.
  std::string plain = "UNINSTALLSUPPORT:1";
  auto hex = CipherLine(plain, CipherForm::Plain, CipherForm::Hexadecimal, kPassPhrase);
  auto base64 = CipherLine(*hex, CipherForm::Hexadecimal, CipherForm::Base64, kPassPhrase);
  ASSERT_TRUE(base64);
  EXPECT_EQ(*base64, EncodeBase64(plain));
}

TEST(EncipherDefinitionFile, WritesTheMarkerAndOneLinePerLine) {
  const std::string plain = "<PROGRAMINFO>\r\nNAME:Caf\xE9\r\n\r\n  \r\n</PROGRAMINFO>\r\n";
  CipherFileResult enciphered = EncipherDefinitionFile(plain, kPassPhrase);
  ASSERT_TRUE(enciphered.ok()) << enciphered.error;
  EXPECT_TRUE(enciphered.warning.empty());

  std::vector<std::string> lines = SplitFileLines(enciphered.bytes);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], kCipherMarkerLine);
  EXPECT_EQ(lines[3], "");  // an empty line stays empty
  for (const std::string& line : lines) EXPECT_EQ(line.find("PROGRAMINFO"), std::string::npos);
  EXPECT_TRUE(enciphered.bytes.ends_with("\r\n"));

  CipherFileResult deciphered = DecipherDefinitionFile(enciphered.bytes, kPassPhrase);
  ASSERT_TRUE(deciphered.ok()) << deciphered.error;
  EXPECT_EQ(deciphered.bytes, plain);
}

TEST(EncipherDefinitionFile, ReadsLinesAsTheSetupProgramDoes) {
  // Lines end at CR or CR LF; the output always ends them with CR LF.
  CipherFileResult enciphered = EncipherDefinitionFile("a\rb\r\nc", kPassPhrase);
  ASSERT_TRUE(enciphered.ok());
  EXPECT_EQ(DecipherDefinitionFile(enciphered.bytes, kPassPhrase).bytes, "a\r\nb\r\nc\r\n");

  // A file with LF line ends only is one line to the setup program.
  CipherFileResult unixFile = EncipherDefinitionFile("a\nb\n", kPassPhrase);
  ASSERT_TRUE(unixFile.ok());
  EXPECT_FALSE(unixFile.warning.empty());
  EXPECT_EQ(SplitFileLines(unixFile.bytes).size(), 2u);
}

TEST(EncipherDefinitionFile, RefusesFilesTheSetupProgramCouldNotRead) {
  auto linesOf = [](std::size_t count) {
    std::string file;
    for (std::size_t i = 0; i < count; ++i) file += "X\r\n";
    return file;
  };
  EXPECT_TRUE(EncipherDefinitionFile(linesOf(7999), kPassPhrase).ok());

  const std::vector<std::pair<std::string, std::string>> refused = {
      {"", "empty"},
      {std::string(kCipherMarkerLine) + "\r\noA==\r\n", "already enciphered"},
      {linesOf(8000), "at most 7999"},
  };
  for (const auto& [file, reason] : refused) {
    CipherFileResult result = EncipherDefinitionFile(file, kPassPhrase);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
    EXPECT_TRUE(result.bytes.empty());
  }
}

TEST(DecipherDefinitionFile, RefusesFilesThatAreNotEnciphered) {
  const std::string marker(kCipherMarkerLine);
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"", "empty"},
      {"<PROGRAMINFO>\r\nNAME:X\r\n", "not enciphered"},
      {marker.substr(0, 29) + "\r\noA==\r\n", "not enciphered"},
      {" " + marker + "\r\noA==\r\n", "not enciphered"},
      {marker + "\r\noA==\r\nNAME:X\r\noA==\r\n", "line 3"},
  };
  for (const auto& [file, reason] : refused) {
    CipherFileResult result = DecipherDefinitionFile(file, kPassPhrase);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
  }
  EXPECT_EQ(DecipherDefinitionFile(marker + "\r\n", kPassPhrase).bytes, "");
}

}  // namespace
}  // namespace zeb
