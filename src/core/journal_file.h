// The installation journal's file: every change an installation is about to
// make is written to it first, one line per change, and handed to the
// operating system at once, so that a run ended from outside (the task
// manager, a power cut) leaves behind what the next run needs to undo it.
// This file keeps the open file; what the lines say is the engine's.
#pragma once

#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

bool JournalIsOpen(const Run& run);

// Creates the file (replacing one of that name); false when it cannot be.
bool OpenJournalFile(Run& run, const std::string& path);

// Appends one line (UTF-8 inside; ANSI with CR LF in the file) in a single
// write. A line that cannot be written is passed over: the installation
// goes on, it only cannot be undone that far after a crash.
void AppendJournalLine(Run& run, std::string_view line);

// Asks the operating system to put what was written on the disk (at the
// boundaries of the installation's phases).
void FlushJournal(Run& run);

// Closes the file and deletes it: the run settled what it leaves.
void DiscardJournal(Run& run);

}  // namespace zeb
