#include "base/path_list.h"

#include <algorithm>

#include "base/path_parts.h"

namespace zeb {

PathList::PathList(std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths) push_back(path);
}

void PathList::push_back(std::string_view path) {
  const std::size_t nameStart = text::NameStart(path);
  const std::string_view folder = path.substr(0, nameStart);
  if (folders_.empty() || folders_.back() != folder) folders_.emplace_back(folder);
  names_.append(path.substr(nameStart));
  paths_.push_back(
      {static_cast<std::uint32_t>(folders_.size() - 1), static_cast<std::uint32_t>(names_.size())});
}

void PathList::clear() {
  folders_.clear();
  names_.clear();
  paths_.clear();
}

std::string_view PathList::name(std::size_t index) const {
  const std::size_t nameStart = index == 0 ? 0 : paths_[index - 1].nameEnd;
  return std::string_view(names_).substr(nameStart, paths_[index].nameEnd - nameStart);
}

std::string PathList::operator[](std::size_t index) const {
  std::string whole(folder(index));
  whole += name(index);
  return whole;
}

bool operator==(const PathList& a, const PathList& b) { return std::ranges::equal(a, b); }

bool operator==(const PathList& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b);
}

}  // namespace zeb
