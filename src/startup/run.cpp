#include "startup/run.h"

#include "ui/fade_welcome.h"
#include "ui/install.h"
#include "ui/install_msg.h"

namespace zeb {

Run::Run(platform::Machine& computer, toolkit::Backend& formBackend)
    : machine(computer), forms(formBackend) {}

Run::~Run() = default;

}  // namespace zeb
