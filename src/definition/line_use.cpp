#include "definition/line_use.h"

namespace zeb {
namespace {

thread_local LineUseRecord* activeRecord = nullptr;
thread_local int visitedLine = 0;

}  // namespace

LineUseRecord::LineUseRecord() : outer_(activeRecord) { activeRecord = this; }

LineUseRecord::~LineUseRecord() { activeRecord = outer_; }

int VisitedLine() { return visitedLine; }

void NoteLineUsed() {
  if (activeRecord != nullptr && visitedLine > 0) activeRecord->used_.insert(visitedLine);
}

LineVisit::LineVisit(int line) : outer_(visitedLine) { visitedLine = line; }

LineVisit::~LineVisit() { visitedLine = outer_; }

}  // namespace zeb
