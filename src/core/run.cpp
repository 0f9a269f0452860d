#include "core/run.h"

namespace zeb {

Run::Run(platform::Machine& computer, toolkit::Backend& formBackend)
    : machine(computer), forms(formBackend) {}

Run::~Run() = default;

}  // namespace zeb
