// A fault in the use of the toolkit (a form shown modally twice, a window
// Windows would not make): a program error, thrown to end the run. Its own
// class keeps the run-time's exception classes with their second string
// implementation out of the programs.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zeb::toolkit {

class ToolkitFault : public std::exception {
 public:
  explicit ToolkitFault(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace zeb::toolkit
