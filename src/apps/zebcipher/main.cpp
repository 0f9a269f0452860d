// zebcipher: the author's tool that enciphers a setup definition file for
// shipping, and deciphers one back for editing.
//
//   zebcipher encipher IN OUT
//   zebcipher decipher IN OUT
//
// Files are taken as bytes (the ANSI code page the setup program reads them
// in). OUT is replaced only when the whole file has been transformed and
// written; IN may be OUT.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "definition/cipher_file.h"
#include "definition/cipher_lines.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

std::string Shown(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

int Fail(const std::string& message) {
  std::cerr << "zebcipher: " << message << '\n';
  return kFailed;
}

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Writes beside the target and renames over it, so a failed write leaves the
// target (which may be the input) as it was.
bool ReplaceFile(const fs::path& target, const std::string& bytes) {
  fs::path temporary = target;
  temporary += ".zebcipher-new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

int RunTool(const std::vector<fs::path>& arguments) {
  const bool encipher = arguments.size() == 3 && arguments[0] == "encipher";
  const bool decipher = arguments.size() == 3 && arguments[0] == "decipher";
  if (!encipher && !decipher) {
    std::cerr << "usage: zebcipher encipher IN OUT\n"
                 "       zebcipher decipher IN OUT\n";
    return kUsage;
  }
  const fs::path& inPath = arguments[1];
  const fs::path& outPath = arguments[2];

  std::optional<std::string> input = ReadBytes(inPath);
  if (!input) return Fail("cannot read " + Shown(inPath));

  zeb::CipherFileResult result =
      encipher ? zeb::EncipherDefinitionFile(*input, zeb::BuiltInPassPhrase())
               : zeb::DecipherDefinitionFile(*input, zeb::BuiltInPassPhrase());
  if (!result.ok()) return Fail(Shown(inPath) + ": " + result.error);
  if (!result.warning.empty()) {
    std::cerr << "zebcipher: warning: " << Shown(inPath) << ": " << result.warning << '\n';
  }

  if (!ReplaceFile(outPath, result.bytes)) return Fail("cannot write " + Shown(outPath));
  return kDone;
}

int RunGuarded(const std::vector<fs::path>& arguments) {
  try {
    return RunTool(arguments);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) {
  return RunGuarded(std::vector<fs::path>(argv + 1, argv + argc));
}
#else
int main(int argc, char* argv[]) {
  return RunGuarded(std::vector<fs::path>(argv + 1, argv + argc));
}
#endif
