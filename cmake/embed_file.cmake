# Turns a file into a C++ source that holds its bytes, for the host build,
# which has no resource compiler:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=Name -P embed_file.cmake
# gives zeb::resources::Name (the bytes) and NameSize.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated from ${name} by cmake/embed_file.cmake.
#include <cstddef>

namespace zeb::resources {

extern const unsigned char ${SYMBOL}[] = {
  ${bytes}
};
extern const std::size_t ${SYMBOL}Size = sizeof(${SYMBOL});

}  // namespace zeb::resources
")
