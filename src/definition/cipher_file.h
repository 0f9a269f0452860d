// Whole definition files through the cipher, for the author's tool: the
// bytes of a plain file in, the bytes of its enciphered form out, and back.
// Lines end at CR or CR LF, as the setup program reads them; every line
// written ends with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeb {

struct CipherFileResult {
  std::string bytes;    // the file to write; empty when refused
  std::string error;    // why the file was refused; empty on success
  std::string warning;  // something the author should know; the file is still written
  bool ok() const { return error.empty(); }
};

// The enciphered form of a plain definition file: the marker line, then one
// enciphered line per plain line. Refuses an empty file, a file that is
// already enciphered and one with more lines than the setup program reads.
CipherFileResult EncipherDefinitionFile(std::string_view plainFile, std::string_view passPhrase);

// The plain form of an enciphered definition file. Refuses a file whose first
// line is not the marker line and any line that cannot be deciphered.
CipherFileResult DecipherDefinitionFile(std::string_view encipheredFile,
                                        std::string_view passPhrase);

// The lines of a text file ending at CR or CR LF (the terminator dropped).
std::vector<std::string> SplitFileLines(std::string_view bytes);

}  // namespace zeb
