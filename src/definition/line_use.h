// Which lines of the definition file the section parsers took something
// from. The setup program never asks; the package checker does, to name the
// lines a run would pass over without reading anything from them.
#pragma once

#include <set>

namespace zeb {

// While one is alive, the lines the parsers read on this thread are noted
// in it.
class LineUseRecord {
 public:
  LineUseRecord();
  ~LineUseRecord();
  LineUseRecord(const LineUseRecord&) = delete;
  LineUseRecord& operator=(const LineUseRecord&) = delete;

  bool Used(int line) const { return used_.contains(line); }

 private:
  friend void NoteLineUsed();
  std::set<int> used_;
  LineUseRecord* outer_;
};

// The definition line a section parser is visiting; 0 outside a visit.
int VisitedLine();

// Marks the line being visited as read (a setting, a statement, an entry).
void NoteLineUsed();

// Sets the visited line for its lifetime.
class LineVisit {
 public:
  explicit LineVisit(int line);
  ~LineVisit();
  LineVisit(const LineVisit&) = delete;
  LineVisit& operator=(const LineVisit&) = delete;

 private:
  int outer_;
};

}  // namespace zeb
