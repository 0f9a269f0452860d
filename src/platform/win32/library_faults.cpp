// Linked into Setup.exe and the programs it carries in place of the C++
// run-time's throwing of its own faults (an index out of range, a length
// beyond the largest, ...). The run-time throws these as std::logic_error and
// std::runtime_error, whose classes bring its older, reference-counted string
// implementation along (some 45 KB in each program). None of these programs
// catches those classes: such a fault only ever unwinds, through the
// clean-ups on its way, to the end of the program. It still does, as an
// exception of its own. The faults without a text keep their own classes.
#include <bits/functexcept.h>

#include <new>
#include <typeinfo>

namespace {

struct LibraryFault {};

}  // namespace

namespace std {

void __throw_bad_exception() { throw LibraryFault{}; }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char*) { throw LibraryFault{}; }
void __throw_domain_error(const char*) { throw LibraryFault{}; }
void __throw_invalid_argument(const char*) { throw LibraryFault{}; }
void __throw_length_error(const char*) { throw LibraryFault{}; }
void __throw_out_of_range(const char*) { throw LibraryFault{}; }
void __throw_out_of_range_fmt(const char*, ...) { throw LibraryFault{}; }
void __throw_runtime_error(const char*) { throw LibraryFault{}; }
void __throw_range_error(const char*) { throw LibraryFault{}; }
void __throw_overflow_error(const char*) { throw LibraryFault{}; }
void __throw_underflow_error(const char*) { throw LibraryFault{}; }

}  // namespace std
