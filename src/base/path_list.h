// A list of full paths in the order they were added, kept compactly: an
// installation records every file it copies, and most of them share their
// folder with the file before. Each path is kept as its folder (stored once
// for a run of paths in the same folder) and its name, so a list of many
// thousand files costs little more than their names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

class PathList {
 public:
  // Reads the paths by value: the path is put together on each read.
  class const_iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;

    const_iterator() = default;
    std::string operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    const_iterator& operator--() {
      --index_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator before = *this;
      --index_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }

   private:
    friend class PathList;
    const_iterator(const PathList* list, std::size_t index) : list_(list), index_(index) {}
    const PathList* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;
  using value_type = std::string;
  using size_type = std::size_t;

  PathList() = default;
  PathList(std::initializer_list<std::string_view> paths);

  void push_back(std::string_view path);
  void clear();
  std::size_t size() const { return paths_.size(); }
  bool empty() const { return paths_.empty(); }
  // The path at the index, which must be below size().
  std::string operator[](std::size_t index) const;
  // Its folder (up to and with its last backslash; "" when it has none) and
  // its name, as views into the list: valid until the list changes.
  std::string_view folder(std::size_t index) const { return folders_[paths_[index].folder]; }
  std::string_view name(std::size_t index) const;

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, paths_.size()}; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  friend bool operator==(const PathList& a, const PathList& b);
  friend bool operator==(const PathList& a, const std::vector<std::string>& b);

 private:
  // One path: the folder it is in (with its closing backslash; "" for a
  // path without one) and where its name ends in names_. Its name starts
  // where the path before it ends.
  struct Path {
    std::uint32_t folder;
    std::uint32_t nameEnd;
  };
  std::vector<std::string> folders_;
  std::string names_;
  std::vector<Path> paths_;
};

}  // namespace zeb
