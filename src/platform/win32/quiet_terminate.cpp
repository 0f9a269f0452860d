// Linked into every Windows program of ours in place of the C++ run-time's
// verbose handler of an uncaught exception, which writes the exception's
// name to the standard error stream (these programs have none) and carries
// the whole name demangler for it. The program ends all the same.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler();

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
