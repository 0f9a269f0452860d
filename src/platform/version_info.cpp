// Reads version resources: the VS_VERSIONINFO tree, and the RT_VERSION
// resource of a PE image.
//
// The bytes come from files on any disk, so nothing in them is trusted: every
// read goes through Slice/ReadU16/ReadU32, which check the range first, and
// offsets are added in 64 bits so a hostile 32-bit field cannot wrap around.
// Neither walk recurses: the version tree has a fixed shape four levels deep
// and the resource directory is followed exactly three levels down, so a
// cyclic directory ends at the level where a data entry must be.
#include "platform/version_info.h"

#include <algorithm>
#include <cctype>

namespace zeb::platform {
namespace {

// ---------------------------------------------------------------------------
// Checked little-endian reads.

std::optional<std::string_view> Slice(std::string_view bytes, std::uint64_t offset,
                                      std::uint64_t length) {
  if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
  return bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

std::optional<std::uint16_t> ReadU16(std::string_view bytes, std::uint64_t offset) {
  auto b = Slice(bytes, offset, 2);
  if (!b) return std::nullopt;
  return static_cast<std::uint16_t>(static_cast<unsigned char>((*b)[0]) |
                                    static_cast<unsigned char>((*b)[1]) << 8);
}

std::optional<std::uint32_t> ReadU32(std::string_view bytes, std::uint64_t offset) {
  auto low = ReadU16(bytes, offset);
  auto high = ReadU16(bytes, offset + 2);
  if (!low || !high) return std::nullopt;
  return static_cast<std::uint32_t>(*high) << 16 | *low;
}

std::uint64_t AlignTo32Bits(std::uint64_t offset) { return (offset + 3) & ~std::uint64_t{3}; }

// ---------------------------------------------------------------------------
// Text.

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf16ToUtf8(std::string_view utf16) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::string out;
  const std::size_t units = utf16.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = *ReadU16(utf16, 2 * i);
    if (unit == 0) break;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const char32_t next = *ReadU16(utf16, 2 * (i + 1));
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  return out;
}

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// ---------------------------------------------------------------------------
// The VS_VERSIONINFO tree. Every node is
//   WORD wLength;       bytes of the node, children included
//   WORD wValueLength;  size of the value: WORDs when wType is 1 (text), else bytes
//   WORD wType;         1 text, 0 binary
//   WCHAR szKey[];      NUL-terminated
//   padding to 32 bits, the value, padding to 32 bits, the children.
// Nodes start on 32-bit boundaries relative to the start of the block, so
// alignment is computed from each node's own start.

constexpr std::uint16_t kTextValue = 1;
constexpr std::uint64_t kNodeHeaderSize = 6;

struct Node {
  std::string key;            // UTF-8
  std::string_view value;     // raw bytes; text is UTF-16LE
  std::string_view children;  // starts on a node boundary
  std::uint64_t size = 0;     // wLength
};

// The node at the start of `bytes`, which end where the node's parent ends.
std::optional<Node> ParseNode(std::string_view bytes) {
  auto length = ReadU16(bytes, 0);
  auto valueLength = ReadU16(bytes, 2);
  auto type = ReadU16(bytes, 4);
  if (!length || !valueLength || !type || *length < kNodeHeaderSize) return std::nullopt;
  auto node = Slice(bytes, 0, *length);
  if (!node) return std::nullopt;

  std::uint64_t keyEnd = kNodeHeaderSize;
  for (;;) {
    auto unit = ReadU16(*node, keyEnd);
    if (!unit) return std::nullopt;  // the key has no NUL inside the node
    keyEnd += 2;
    if (*unit == 0) break;
  }

  const std::uint64_t valueStart = std::min<std::uint64_t>(AlignTo32Bits(keyEnd), node->size());
  std::uint64_t valueSize = *type == kTextValue ? 2ull * *valueLength : *valueLength;
  if (*type == kTextValue) {
    // Some writers count the text in bytes rather than WORDs; a text value
    // never reaches past its node, and it ends at its NUL anyway.
    valueSize = std::min<std::uint64_t>(valueSize, node->size() - valueStart);
  }
  auto value = Slice(*node, valueStart, valueSize);
  if (!value) return std::nullopt;
  const std::uint64_t childrenStart =
      std::min<std::uint64_t>(AlignTo32Bits(valueStart + valueSize), node->size());

  Node parsed;
  parsed.key = Utf16ToUtf8(node->substr(kNodeHeaderSize, keyEnd - kNodeHeaderSize));
  parsed.value = *value;
  parsed.children = node->substr(childrenStart);
  parsed.size = *length;
  return parsed;
}

// The children of a node, in order. Nothing when one of them is malformed.
// Zero bytes after the last child are padding.
std::optional<std::vector<Node>> ParseChildren(std::string_view children) {
  std::vector<Node> nodes;
  std::uint64_t offset = 0;
  while (offset < children.size()) {
    std::string_view rest = children.substr(offset);
    if (rest.find_first_not_of('\0') == std::string_view::npos) break;
    auto node = ParseNode(rest);
    if (!node) return std::nullopt;
    offset = AlignTo32Bits(offset + node->size);
    nodes.push_back(std::move(*node));
  }
  return nodes;
}

// VS_FIXEDFILEINFO: 13 DWORDs starting with the signature.
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr std::size_t kFixedInfoSize = 13 * 4;

bool DecodeFixedInfo(std::string_view value, VersionInfo& info) {
  if (value.size() < kFixedInfoSize || *ReadU32(value, 0) != kFixedInfoSignature) return false;
  info.hasFixedInfo = true;
  info.fileVersionMS = *ReadU32(value, 8);
  info.fileVersionLS = *ReadU32(value, 12);
  info.productVersionMS = *ReadU32(value, 16);
  info.productVersionLS = *ReadU32(value, 20);
  info.fileFlags = *ReadU32(value, 28);
  info.fileOS = *ReadU32(value, 32);
  info.fileType = *ReadU32(value, 36);
  return true;
}

// "StringFileInfo": string tables, each holding String nodes with text values.
bool DecodeStringFileInfo(const Node& stringFileInfo, VersionInfo& info) {
  auto tables = ParseChildren(stringFileInfo.children);
  if (!tables) return false;
  for (const Node& table : *tables) {
    auto strings = ParseChildren(table.children);
    if (!strings) return false;
    for (const Node& string : *strings) {
      info.strings.push_back({table.key, string.key, Utf16ToUtf8(string.value)});
    }
  }
  return true;
}

// "VarFileInfo": "Translation" holds pairs of WORDs, language first.
bool DecodeVarFileInfo(const Node& varFileInfo, VersionInfo& info) {
  auto vars = ParseChildren(varFileInfo.children);
  if (!vars) return false;
  for (const Node& var : *vars) {
    if (!EqualsIgnoringCase(var.key, "Translation")) continue;
    for (std::size_t at = 0; at + 4 <= var.value.size(); at += 4) {
      const std::uint32_t language = *ReadU16(var.value, at);
      const std::uint32_t codePage = *ReadU16(var.value, at + 2);
      info.translations.push_back(language << 16 | codePage);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// PE images.

constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kRtVersion = 16;
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000;

struct Section {
  std::uint32_t virtualAddress = 0;
  std::uint32_t virtualSize = 0;
  std::uint32_t rawOffset = 0;
  std::uint32_t rawSize = 0;
};

struct Image {
  std::string_view bytes;
  std::vector<Section> sections;
  std::uint32_t resourceRva = 0;  // 0 when the image has no resources
  std::uint32_t exportRva = 0;    // 0 when the image exports nothing
};

// The headers of a PE32 or PE32+ image. Nothing when they are malformed.
std::optional<Image> ParseImage(std::string_view bytes) {
  auto dosHeader = Slice(bytes, 0, 64);
  if (!dosHeader || dosHeader->substr(0, 2) != "MZ") return std::nullopt;
  const std::uint64_t pe = *ReadU32(*dosHeader, 0x3C);
  auto signature = Slice(bytes, pe, 4);
  if (!signature || *signature != std::string_view("PE\0\0", 4)) return std::nullopt;

  const std::uint64_t fileHeader = pe + 4;
  auto sectionCount = ReadU16(bytes, fileHeader + 2);
  auto optionalHeaderSize = ReadU16(bytes, fileHeader + 16);
  if (!sectionCount || !optionalHeaderSize) return std::nullopt;
  auto optionalHeader = Slice(bytes, fileHeader + 20, *optionalHeaderSize);
  if (!optionalHeader) return std::nullopt;

  auto magic = ReadU16(*optionalHeader, 0);
  if (!magic || (*magic != kPe32Magic && *magic != kPe32PlusMagic)) return std::nullopt;
  const std::uint64_t directoryCountAt = *magic == kPe32Magic ? 92 : 108;
  auto directoryCount = ReadU32(*optionalHeader, directoryCountAt);
  if (!directoryCount) return std::nullopt;

  Image image;
  image.bytes = bytes;
  if (*directoryCount > 0) {
    image.exportRva = ReadU32(*optionalHeader, directoryCountAt + 4).value_or(0);
  }
  if (*directoryCount > kResourceDirectoryIndex) {
    const std::uint64_t resourceDirectory = directoryCountAt + 4 + 8 * kResourceDirectoryIndex;
    auto rva = ReadU32(*optionalHeader, resourceDirectory);
    if (!rva) return std::nullopt;
    image.resourceRva = *rva;  // its size is not needed: its section bounds the walk
  }

  const std::uint64_t sectionTable = fileHeader + 20 + *optionalHeaderSize;
  constexpr std::uint64_t kSectionHeaderSize = 40;
  auto table = Slice(bytes, sectionTable, kSectionHeaderSize * *sectionCount);
  if (!table) return std::nullopt;
  for (std::uint64_t at = 0; at < table->size(); at += kSectionHeaderSize) {
    Section section;
    section.virtualSize = *ReadU32(*table, at + 8);
    section.virtualAddress = *ReadU32(*table, at + 12);
    section.rawSize = *ReadU32(*table, at + 16);
    section.rawOffset = *ReadU32(*table, at + 20);
    image.sections.push_back(section);
  }
  return image;
}

// The file bytes of the section that holds `rva`, from `rva` to the end of
// the section's data. Nothing when no section holds it or the file is
// shorter than the section.
std::optional<std::string_view> MapRva(const Image& image, std::uint32_t rva) {
  for (const Section& section : image.sections) {
    const std::uint64_t span = std::max(section.virtualSize, section.rawSize);
    if (rva < section.virtualAddress || rva - section.virtualAddress >= span) continue;
    auto data = Slice(image.bytes, section.rawOffset, section.rawSize);
    const std::uint64_t inSection = rva - section.virtualAddress;
    if (!data || inSection >= data->size()) return std::nullopt;
    return data->substr(static_cast<std::size_t>(inSection));
  }
  return std::nullopt;
}

// In the resource directory at `offset` of the resource section, the target
// (OffsetToData) of the entry with `id`, or of its first entry when `id` is
// nothing. ResourceTypeNotFound when there is no such entry.
Result<std::uint32_t> FindResourceEntry(std::string_view resources, std::uint64_t offset,
                                        std::optional<std::uint32_t> id) {
  auto namedCount = ReadU16(resources, offset + 12);
  auto idCount = ReadU16(resources, offset + 14);
  if (!namedCount || !idCount) return OsError::InvalidParameter;
  auto entries = Slice(resources, offset + 16, 8ull * (*namedCount + *idCount));
  if (!entries) return OsError::InvalidParameter;
  for (std::uint64_t at = 0; at < entries->size(); at += 8) {
    if (!id || *ReadU32(*entries, at) == *id) return *ReadU32(*entries, at + 4);
  }
  return OsError::ResourceTypeNotFound;
}

// The subdirectory that the entry with `id` (or the first entry) of the
// directory at `offset` points to.
Result<std::uint32_t> FindSubdirectory(std::string_view resources, std::uint64_t offset,
                                       std::optional<std::uint32_t> id) {
  auto target = FindResourceEntry(resources, offset, id);
  if (!target) return target.error();
  if (!(*target & kSubdirectoryFlag)) return OsError::InvalidParameter;
  return *target & ~kSubdirectoryFlag;
}

// Follows type, name and language down to the data entry of the first
// version resource and returns its bytes. An empty name or language
// directory counts as no version resource.
Result<std::string_view> FindVersionResource(const Image& image) {
  if (image.resourceRva == 0) return OsError::ResourceTypeNotFound;
  auto resources = MapRva(image, image.resourceRva);
  if (!resources) return OsError::InvalidParameter;

  auto names = FindSubdirectory(*resources, 0, kRtVersion);
  if (!names) return names.error();
  auto languages = FindSubdirectory(*resources, *names, std::nullopt);
  if (!languages) return languages.error();
  auto dataEntry = FindResourceEntry(*resources, *languages, std::nullopt);
  if (!dataEntry) return dataEntry.error();
  if (*dataEntry & kSubdirectoryFlag) return OsError::InvalidParameter;

  // IMAGE_RESOURCE_DATA_ENTRY: the data's RVA (not an offset in the
  // resource section) and its size.
  auto dataRva = ReadU32(*resources, *dataEntry);
  auto dataSize = ReadU32(*resources, std::uint64_t{*dataEntry} + 4);
  if (!dataRva || !dataSize) return OsError::InvalidParameter;
  auto data = MapRva(image, *dataRva);
  if (!data) return OsError::InvalidParameter;
  auto block = Slice(*data, 0, *dataSize);
  if (!block) return OsError::InvalidParameter;
  return *block;
}

}  // namespace

std::optional<std::string> VersionInfo::QueryString(std::string_view table,
                                                    std::string_view name) const {
  for (const String& string : strings) {
    if (EqualsIgnoringCase(string.table, table) && EqualsIgnoringCase(string.name, name))
      return string.value;
  }
  return std::nullopt;
}

Result<VersionInfo> DecodeVersionBlock(std::string_view block) {
  // What follows the root node (GetFileVersionInfo leaves room there for
  // its own use) is not part of the tree.
  auto root = ParseNode(block);
  if (!root || !EqualsIgnoringCase(root->key, "VS_VERSION_INFO")) return OsError::InvalidParameter;

  VersionInfo info;
  if (!root->value.empty() && !DecodeFixedInfo(root->value, info)) return OsError::InvalidParameter;

  auto children = ParseChildren(root->children);
  if (!children) return OsError::InvalidParameter;
  for (const Node& child : *children) {
    if (EqualsIgnoringCase(child.key, "StringFileInfo")) {
      if (!DecodeStringFileInfo(child, info)) return OsError::InvalidParameter;
    } else if (EqualsIgnoringCase(child.key, "VarFileInfo")) {
      if (!DecodeVarFileInfo(child, info)) return OsError::InvalidParameter;
    }
  }
  return info;
}

Result<bool> ImageExportsName(std::string_view peBytes, std::string_view name) {
  std::optional<Image> image = ParseImage(peBytes);
  if (!image) return OsError::InvalidParameter;
  if (image->exportRva == 0) return false;
  auto directory = MapRva(*image, image->exportRva);
  if (!directory) return OsError::InvalidParameter;
  auto nameCount = ReadU32(*directory, 24);
  auto namesRva = ReadU32(*directory, 32);
  if (!nameCount || !namesRva) return OsError::InvalidParameter;
  auto names = MapRva(*image, *namesRva);
  if (!names) return OsError::InvalidParameter;
  for (std::uint64_t n = 0; n < *nameCount; ++n) {
    auto nameRva = ReadU32(*names, 4 * n);
    if (!nameRva) return OsError::InvalidParameter;
    auto text = MapRva(*image, *nameRva);
    if (!text) continue;
    if (text->substr(0, text->find('\0')) == name) return true;
  }
  return false;
}

Result<VersionInfo> ReadVersionInfoFromImage(std::string_view peBytes) {
  auto image = ParseImage(peBytes);
  if (!image) return OsError::InvalidParameter;
  auto resource = FindVersionResource(*image);
  if (!resource) return resource.error();
  return DecodeVersionBlock(*resource);
}

}  // namespace zeb::platform
