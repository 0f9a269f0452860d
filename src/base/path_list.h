// A list of full paths in the order they were added, kept compactly: an
// installation records every file it copies, and most of them share their
// folder with the file before. Paths are kept in runs: a run is a folder,
// stored once, and the names of the paths in it that came one after another.
// Nothing grows with the whole list by doubling and copying: the index grows
// in blocks, and a run's names only as far as that run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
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
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The path at the index, which must be below size().
  std::string operator[](std::size_t index) const;
  // Its folder (up to and with its last backslash; "" when it has none) and
  // its name, as views into the list: valid until the list changes.
  std::string_view folder(std::size_t index) const { return runs_[path(index).run].folder; }
  std::string_view name(std::size_t index) const;

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  friend bool operator==(const PathList& a, const PathList& b);
  friend bool operator==(const PathList& a, const std::vector<std::string>& b);

 private:
  // A folder (with its closing backslash; "" for paths without one) and the
  // names of the paths in it, one after another.
  struct Run {
    std::string folder;
    std::string names;
  };
  // One path: its run and where its name ends in the run's names. Its name
  // starts where the path before it in the same run ends.
  struct Path {
    std::uint32_t run;
    std::uint32_t nameEnd;
  };
  // The index is kept in blocks of this many paths.
  static constexpr std::size_t kBlock = 2048;
  const Path& path(std::size_t index) const { return blocks_[index / kBlock][index % kBlock]; }

  std::vector<Run> runs_;
  std::vector<std::unique_ptr<Path[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace zeb
