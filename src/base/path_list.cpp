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
  if (runs_.empty() || runs_.back().folder != folder) runs_.push_back({std::string(folder), {}});
  std::string& names = runs_.back().names;
  names.append(path.substr(nameStart));
  if (size_ % kBlock == 0) blocks_.push_back(std::make_unique_for_overwrite<Path[]>(kBlock));
  blocks_.back()[size_ % kBlock] = {static_cast<std::uint32_t>(runs_.size() - 1),
                                    static_cast<std::uint32_t>(names.size())};
  ++size_;
}

void PathList::clear() {
  runs_.clear();
  blocks_.clear();
  size_ = 0;
}

std::string_view PathList::name(std::size_t index) const {
  const Path& at = path(index);
  const bool runGoesOn = index > 0 && path(index - 1).run == at.run;
  const std::size_t nameStart = runGoesOn ? path(index - 1).nameEnd : 0;
  return std::string_view(runs_[at.run].names).substr(nameStart, at.nameEnd - nameStart);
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
