#include "platform/version_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// The fixtures are tiny PE files built by scripts/make-version-fixtures.sh
// from the sources beside them.

namespace zeb::platform {
namespace {

// The strings of a version resource as "table\name=value", in order.
std::vector<std::string> Strings(const VersionInfo& info) {
  std::vector<std::string> out;
  for (const VersionInfo::String& s : info.strings)
    out.push_back(s.table + "\\" + s.name + "=" + s.value);
  return out;
}

using Texts = std::vector<std::string>;

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZEB_FIXTURES_DIR) + "/version/" + name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(bytes.empty()) << "missing fixture " << name;
  return bytes;
}

std::uint32_t Get16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b.at(at)) | static_cast<unsigned char>(b.at(at + 1)) << 8;
}
std::uint32_t Get32(const std::string& b, std::size_t at) {
  return Get16(b, at) | Get16(b, at + 2) << 16;
}
void Put16(std::string& b, std::size_t at, std::uint32_t v) {
  b.at(at) = static_cast<char>(v & 0xFF);
  b.at(at + 1) = static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

std::string Utf16(std::string_view ascii) {
  std::string out;
  for (char c : ascii) out += {c, '\0'};
  return out;
}

// Where the node with this key starts (its wLength), within the block.
std::size_t NodeOffset(const std::string& block, std::string_view key) {
  const std::size_t at = block.find(Utf16(key) + std::string(2, '\0'));
  EXPECT_NE(at, std::string::npos) << key;
  return at == std::string::npos ? 0 : at - 6;
}

// The VS_VERSIONINFO block inside an image, found by its key.
std::string VersionBlock(const std::string& image) {
  const std::size_t start = NodeOffset(image, "VS_VERSION_INFO");
  return image.substr(start, Get16(image, start));
}

// Offsets of the structures of a fixture image that the malformed cases change.
struct Layout {
  std::size_t peHeader;
  std::size_t resourceDirectoryEntry;  // data directory 2: RVA, size
  std::size_t sectionTable;
  std::size_t resourceSection;  // the header of section ".rsrc"
  std::size_t resources;        // its data (PointerToRawData)
  std::size_t typeEntry;        // the root directory's RT_VERSION entry
  std::size_t nameEntry;        // the name directory's first entry
  std::size_t languageEntry;    // the language directory's first entry
  std::size_t dataEntry;        // IMAGE_RESOURCE_DATA_ENTRY
};

Layout LayoutOf(const std::string& image) {
  Layout l{};
  l.peHeader = Get32(image, 0x3C);
  const std::size_t optionalHeader = l.peHeader + 24;
  const bool pe32Plus = Get16(image, optionalHeader) == 0x20B;
  l.resourceDirectoryEntry = optionalHeader + (pe32Plus ? 112 : 96) + 2 * 8;
  l.sectionTable = optionalHeader + Get16(image, l.peHeader + 20);
  l.resourceSection = l.sectionTable;
  while (image.compare(l.resourceSection, 5, ".rsrc") != 0) l.resourceSection += 40;
  l.resources = Get32(image, l.resourceSection + 20);
  // Each fixture has one RT_VERSION resource, so every directory on the way
  // to it has a single entry, right after the directory's 16-byte header.
  l.typeEntry = l.resources + 16;
  l.nameEntry = l.resources + (Get32(image, l.typeEntry + 4) & 0x7FFFFFFF) + 16;
  l.languageEntry = l.resources + (Get32(image, l.nameEntry + 4) & 0x7FFFFFFF) + 16;
  l.dataEntry = l.resources + Get32(image, l.languageEntry + 4);
  return l;
}

TEST(ReadVersionInfoFromImage, DecodesPe32PlusImage) {
  auto info = ReadVersionInfoFromImage(ReadFixture("english-x64.exe"));
  ASSERT_TRUE(info.ok()) << ToNumber(info.error());
  EXPECT_TRUE(info->hasFixedInfo);
  EXPECT_EQ(info->fileVersionMS, 0x00010002u);
  EXPECT_EQ(info->fileVersionLS, 0x00030004u);
  EXPECT_EQ(info->productVersionMS, 0x00050006u);
  EXPECT_EQ(info->productVersionLS, 0x00070008u);
  EXPECT_EQ(info->fileFlags, 0x2u);
  EXPECT_EQ(info->fileOS, 0x40004u);
  EXPECT_EQ(info->fileType, 0x1u);
  EXPECT_EQ(info->translations, std::vector<std::uint32_t>{0x040904B0});
  EXPECT_EQ(
      Strings(*info),
      (Texts{"040904B0\\CompanyName=ZEB Test Fixtures", "040904B0\\FileDescription=Version fixture",
             "040904B0\\Comments=English comments", "040904B0\\FileVersion=1.2.3.4"}));
}

TEST(ReadVersionInfoFromImage, DecodesPe32ImageWithTwoLanguages) {
  auto info = ReadVersionInfoFromImage(ReadFixture("two-languages-x86.exe"));
  ASSERT_TRUE(info.ok()) << ToNumber(info.error());
  EXPECT_TRUE(info->hasFixedInfo);
  EXPECT_EQ(info->fileVersionMS, 0x00020000u);
  EXPECT_EQ(info->fileVersionLS, 0xFFFF0007u);
  EXPECT_EQ(info->productVersionMS, 0x00030001u);
  EXPECT_EQ(info->productVersionLS, 0x00000000u);
  EXPECT_EQ(info->fileType, 0x2u);
  EXPECT_EQ(info->translations, (std::vector<std::uint32_t>{0x040704E4, 0x040904B0}));
  EXPECT_EQ(Strings(*info),
            (Texts{"040704E4\\FileDescription=Pr\u00FCfprogramm",
                   "040704E4\\Comments=Gr\u00FC\u00DFe \U0001F600",
                   "040704E4\\Comments2=", "040904B0\\FileDescription=Test program"}));
}

TEST(ReadVersionInfoFromImage, ValidImageWithoutVersionResource) {
  EXPECT_EQ(ReadVersionInfoFromImage(ReadFixture("no-version-x86.exe")).error(),
            OsError::ResourceTypeNotFound);

  const std::string image = ReadFixture("english-x64.exe");
  const Layout l = LayoutOf(image);
  std::string noResources = image;  // the resource directory entry is empty
  Put32(noResources, l.resourceDirectoryEntry, 0);
  Put32(noResources, l.resourceDirectoryEntry + 4, 0);
  std::string twoDirectories = image;  // the resource directory entry is not among them
  Put32(twoDirectories, l.resourceDirectoryEntry - 2 * 8 - 4, 2);
  EXPECT_EQ(ReadVersionInfoFromImage(noResources).error(), OsError::ResourceTypeNotFound);
  EXPECT_EQ(ReadVersionInfoFromImage(twoDirectories).error(), OsError::ResourceTypeNotFound);
}

TEST(ImageExportsName, FindsTheExportedNamesOfALibraryOnly) {
  const std::string library = ReadFixture("registering-x86.dll");
  EXPECT_EQ(ImageExportsName(library, "DllRegisterServer").value(), true);
  EXPECT_EQ(ImageExportsName(library, "DllUnregisterServer").value(), true);
  EXPECT_EQ(ImageExportsName(library, "DllRegister").value(), false);
  EXPECT_EQ(ImageExportsName(ReadFixture("english-x64.exe"), "DllRegisterServer").value(), false);
  EXPECT_EQ(ImageExportsName("Just text", "DllRegisterServer").error(), OsError::InvalidParameter);
}

TEST(QueryString, IgnoresCaseOfTableAndNameButMatchesWholeKeys) {
  auto info = ReadVersionInfoFromImage(ReadFixture("two-languages-x86.exe"));
  ASSERT_TRUE(info.ok());
  EXPECT_EQ(info->QueryString("040704E4", "FileDescription"), "Pr\u00FCfprogramm");
  EXPECT_EQ(info->QueryString("040904b0", "FileDescription"), "Test program");
  EXPECT_EQ(info->QueryString("040904B0", "FILEDESCRIPTION"), "Test program");
  EXPECT_EQ(info->QueryString("040704E4", "Comments2"), "");
  // Only the German table has comments.
  EXPECT_EQ(info->QueryString("040904B0", "Comments"), std::nullopt);
  EXPECT_EQ(info->QueryString("040704E4", "Comment"), std::nullopt);
  EXPECT_EQ(info->QueryString("0407", "Comments"), std::nullopt);
  EXPECT_EQ(info->QueryString("040904E4", "FileDescription"), std::nullopt);
}

TEST(DecodeVersionBlock, ToleratesWhatRealWritersAndGetFileVersionInfoLeave) {
  const std::string image = ReadFixture("english-x64.exe");
  const std::string block = VersionBlock(image);
  auto expected = DecodeVersionBlock(block);
  ASSERT_TRUE(expected.ok());
  ASSERT_EQ(expected->strings.size(), 4u);

  // GetFileVersionInfo's buffer goes on after the tree.
  std::string withTail = block + "FE2X" + std::string(64, '\x5A');
  // Zero padding at the end of a parent, counted in its length.
  std::string padded = block + std::string(8, '\0');
  Put16(padded, 0, Get16(padded, 0) + 8);
  // A text length counted in bytes instead of WORDs.
  std::string byteCounted = block;
  const std::size_t company = NodeOffset(byteCounted, "CompanyName");
  Put16(byteCounted, company + 2, 2 * Get16(byteCounted, company + 2));

  for (const auto& [name, variant] : {std::pair{"tail", withTail}, std::pair{"padded", padded},
                                      std::pair{"bytes", byteCounted}}) {
    auto info = DecodeVersionBlock(variant);
    ASSERT_TRUE(info.ok()) << name;
    EXPECT_EQ(info->fileVersionLS, expected->fileVersionLS);
    EXPECT_EQ(info->translations, expected->translations);
    EXPECT_EQ(Strings(*info), Strings(*expected));
  }

  // No fixed part at all: the children follow the key.
  constexpr std::size_t kFixedInfoAt = 40, kFixedInfoSize = 52;
  std::string withoutFixedInfo = block;
  withoutFixedInfo.erase(kFixedInfoAt, kFixedInfoSize);
  Put16(withoutFixedInfo, 0, Get16(block, 0) - kFixedInfoSize);
  Put16(withoutFixedInfo, 2, 0);
  auto info = DecodeVersionBlock(withoutFixedInfo);
  ASSERT_TRUE(info.ok());
  EXPECT_FALSE(info->hasFixedInfo);
  EXPECT_EQ(Strings(*info), Strings(*expected));
}

TEST(DecodeVersionBlock, ReplacesUnpairedSurrogates) {
  const std::string block = VersionBlock(ReadFixture("two-languages-x86.exe"));
  const std::size_t emoji = block.find(std::string("\x3D\xD8\x00\xDE", 4));
  ASSERT_NE(emoji, std::string::npos);
  const std::string kReplacement = "\uFFFD";
  struct Case {
    std::uint32_t first, second;
    std::string expected;
  } cases[] = {
      {0xD83D, 0xDE00, "\U0001F600"},
      {0xD83D, 0x0041, kReplacement + "A"},
      {0xDE00, 0xD83D, kReplacement + kReplacement},
      {0x0041, 0xDE00, "A" + kReplacement},
  };
  for (const Case& c : cases) {
    std::string changed = block;
    Put16(changed, emoji, c.first);
    Put16(changed, emoji + 2, c.second);
    auto info = DecodeVersionBlock(changed);
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info->QueryString("040704E4", "Comments"), "Gr\u00FC\u00DFe " + c.expected)
        << std::hex << c.first << " " << c.second;
  }
}

TEST(DecodeVersionBlock, RejectsMalformedBlocks) {
  const std::string block = VersionBlock(ReadFixture("two-languages-x86.exe"));
  std::vector<std::pair<std::string, std::string>> cases;
  for (std::size_t length = 0; length < block.size(); ++length) {
    cases.emplace_back("prefix of " + std::to_string(length), block.substr(0, length));
  }
  for (const char* key : {"VS_VERSION_INFO", "StringFileInfo", "040704E4", "Comments", "Comments2",
                          "040904B0", "VarFileInfo", "Translation"}) {
    for (std::uint32_t length : {0xFFFFu, 5u, 0u}) {
      std::string changed = block;
      Put16(changed, NodeOffset(changed, key), length);
      cases.emplace_back(std::string(key) + " length " + std::to_string(length), changed);
    }
  }
  std::string shortFixedInfo = block;
  Put16(shortFixedInfo, 2, 51);
  cases.emplace_back("fixed info too short", shortFixedInfo);
  std::string badSignature = block;
  Put32(badSignature, 40, 0xFEEF04BC);
  cases.emplace_back("fixed info signature", badSignature);
  std::string longTranslation = block;
  Put16(longTranslation, NodeOffset(longTranslation, "Translation") + 2, 0x200);
  cases.emplace_back("translation past its node", longTranslation);
  std::string keyWithoutNul = block;
  const std::size_t comments2 = NodeOffset(keyWithoutNul, "Comments2");
  Put16(keyWithoutNul, comments2, 6 + 2 * 9);  // ends right after "Comments2", before its NUL
  cases.emplace_back("key without NUL", keyWithoutNul);
  std::string otherRoot = block;
  Put16(otherRoot, 6, 'X');
  cases.emplace_back("root key", otherRoot);

  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(DecodeVersionBlock(bytes).error(), OsError::InvalidParameter) << name;
  }
}

TEST(ReadVersionInfoFromImage, RejectsMalformedImages) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"MZ only", "MZ"},
      {"text", std::string(512, 'x')},
  };
  for (const char* fixture : {"english-x64.exe", "two-languages-x86.exe"}) {
    const std::string image = ReadFixture(fixture);
    for (std::size_t length = 0; length < image.size(); ++length) {
      cases.emplace_back(std::string(fixture) + " prefix of " + std::to_string(length),
                         image.substr(0, length));
    }

    const Layout l = LayoutOf(image);
    auto changed = [&](const std::string& what, auto change) {
      std::string bytes = image;
      change(bytes);
      cases.emplace_back(std::string(fixture) + " " + what, bytes);
    };
    changed("e_lfanew past the end", [&](std::string& b) { Put32(b, 0x3C, 0xFFFFFFF0); });
    changed("no PE signature", [&](std::string& b) { b[l.peHeader + 1] = 'X'; });
    changed("optional header magic", [&](std::string& b) { Put16(b, l.peHeader + 24, 0x107); });
    changed("optional header past the end",
            [&](std::string& b) { Put16(b, l.peHeader + 20, 0xFFFF); });
    changed("section count past the end",
            [&](std::string& b) { Put16(b, l.peHeader + 6, 0xFFFF); });
    changed("resource RVA in no section",
            [&](std::string& b) { Put32(b, l.resourceDirectoryEntry, 0x7FFFF000); });
    changed("section data past the end",
            [&](std::string& b) { Put32(b, l.resourceSection + 20, 0xFFFFFE00); });
    changed("section size past the end",
            [&](std::string& b) { Put32(b, l.resourceSection + 16, 0xFFFFFE00); });
    changed("entry count past the end",
            [&](std::string& b) { Put16(b, l.resources + 14, 0xFFFF); });
    changed("subdirectory past the end",
            [&](std::string& b) { Put32(b, l.typeEntry + 4, 0xFFFFFF00); });
    changed("name entry is data",
            [&](std::string& b) { Put32(b, l.nameEntry + 4, Get32(b, l.languageEntry + 4)); });
    changed("type entry points to the root",
            [&](std::string& b) { Put32(b, l.typeEntry + 4, 0x80000000); });
    changed("language entry points to the root",
            [&](std::string& b) { Put32(b, l.languageEntry + 4, 0x80000000); });
    changed("data RVA past the end", [&](std::string& b) { Put32(b, l.dataEntry, 0xFFFFFFF0); });
    changed("data size past the end",
            [&](std::string& b) { Put32(b, l.dataEntry + 4, 0xFFFFFFF0); });
    changed("data shorter than its block", [&](std::string& b) { Put32(b, l.dataEntry + 4, 64); });
  }

  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(ReadVersionInfoFromImage(bytes).error(), OsError::InvalidParameter) << name;
  }
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80       ? 1
                               : lead >> 5 == 6  ? 2
                               : lead >> 4 == 14 ? 3
                               : lead >> 3 == 30 ? 4
                                                 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Every single damaged byte of a real image gives either a decoded
// resource with well-formed text or one of the two documented errors. Run
// under a memory checker, this is the guard against reads out of bounds.
TEST(ReadVersionInfoFromImage, SurvivesEveryDamagedByte) {
  const std::string image = ReadFixture("two-languages-x86.exe");
  for (std::size_t at = 0; at < image.size(); ++at) {
    for (char damage : {'\xFF', '\x80', '\x01'}) {
      std::string changed = image;
      changed[at] = static_cast<char>(changed[at] ^ damage);
      auto info = ReadVersionInfoFromImage(changed);
      if (!info.ok()) {
        EXPECT_TRUE(info.error() == OsError::InvalidParameter ||
                    info.error() == OsError::ResourceTypeNotFound)
            << at << ": " << ToNumber(info.error());
        continue;
      }
      for (const std::string& s : Strings(*info)) EXPECT_TRUE(IsUtf8(s)) << at << ": " << s;
    }
  }
}

}  // namespace
}  // namespace zeb::platform
