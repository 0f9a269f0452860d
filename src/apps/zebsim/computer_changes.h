// What a run changed on the simulated computer, as zebsim prints it: files
// and folders, registry values (each under its key) and the shortcuts'
// contents.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zeb::sim {

class Computer;

struct ComputerPicture {
  std::vector<std::string> files;            // one line per file or folder
  std::vector<std::string> registry;         // "[KEY]" and "[KEY] value" lines
  std::map<std::string, std::string> links;  // shortcut path -> its text
};

ComputerPicture TakePicture(const Computer& computer);

// "+ " for what appeared, "- " for what went, by family; "" when nothing
// changed.
std::string DescribeChanges(const ComputerPicture& before, const ComputerPicture& after);

}  // namespace zeb::sim
