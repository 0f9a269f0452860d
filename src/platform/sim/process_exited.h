// The end of a simulated program's process. ExitProcess on the simulated
// computer throws it; the simulator (StartProcess, for a child program) and
// tests catch it. It never crosses a Windows callback: only the simulated
// computer throws it.
#pragma once

#include <cstdint>

namespace zeb::sim {

struct ProcessExited {
  std::uint32_t exitCode = 0;
};

}  // namespace zeb::sim
