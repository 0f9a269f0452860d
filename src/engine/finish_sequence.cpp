#include "engine/finish_sequence.h"

namespace zeb {

// TODO(finishing actions): the closing message, the restart, OpenMainProgram,
// OpenReadme and the web page belong here. Until they land, confirming the
// finishing dialog only ends the run through its caller.
void FinishSequence(Run& /*run*/, FinishingDialog /*dialog*/, const FinishingChoices& /*choices*/) {}

}  // namespace zeb
