# Runs zebcipher on a sample definition file: enciphers it, checks the
# enciphered file, deciphers it back and compares the bytes; then checks that
# refused input leaves the target file alone.
#   cmake -DZEBCIPHER=<tool> -DSAMPLE=<ZEBset.dat> -DWORK_DIR=<folder> -P zebcipher_round_trip.cmake

function(run_tool expected_result)
  execute_process(COMMAND ${ZEBCIPHER} ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result STREQUAL expected_result)
    message(FATAL_ERROR "zebcipher ${ARGN}: exit ${result}, expected ${expected_result}: ${errors}")
  endif()
endfunction()

function(expect_same_bytes a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(plain ${WORK_DIR}/plain.dat)
set(enciphered ${WORK_DIR}/enciphered.dat)
set(deciphered ${WORK_DIR}/deciphered.dat)
file(COPY_FILE ${SAMPLE} ${plain})

# Encipher: the marker line first, then Base64 lines only. (file(READ) drops
# CR characters, so the line end is checked on the bytes.)
run_tool(0 encipher ${plain} ${enciphered})
set(marker "~~ZEB SETUP ENCIPHERED FILE ~~")
string(HEX "${marker}" marker_hex)
file(READ ${enciphered} head_hex LIMIT 32 HEX)
if(NOT head_hex STREQUAL "${marker_hex}0d0a")
  message(FATAL_ERROR "the enciphered file does not start with the marker line and CR LF")
endif()
file(READ ${enciphered} content)
string(REPLACE "${marker}\n" "" body "${content}")
if(NOT body MATCHES "^([A-Za-z0-9+/=]*\n)+$")
  message(FATAL_ERROR "the enciphered lines are not Base64 lines")
endif()
string(FIND "${content}" "PROGRAMINFO" plain_text_at)
if(NOT plain_text_at EQUAL -1)
  message(FATAL_ERROR "the enciphered file shows plain text")
endif()

# Decipher: the sample's bytes again.
run_tool(0 decipher ${enciphered} ${deciphered})
expect_same_bytes(${SAMPLE} ${deciphered})

# In place, input and output the same file.
run_tool(0 encipher ${plain} ${plain})
expect_same_bytes(${enciphered} ${plain})
run_tool(0 decipher ${plain} ${plain})
expect_same_bytes(${SAMPLE} ${plain})

# Refused input: no output file, an existing target untouched.
run_tool(1 decipher ${SAMPLE} ${WORK_DIR}/refused.dat)
if(EXISTS ${WORK_DIR}/refused.dat)
  message(FATAL_ERROR "a refused file still produced output")
endif()
run_tool(1 encipher ${enciphered} ${deciphered})
expect_same_bytes(${SAMPLE} ${deciphered})
run_tool(1 encipher ${WORK_DIR}/missing.dat ${deciphered})
run_tool(2 encipher ${plain})
file(GLOB leftovers ${WORK_DIR}/*-new)
if(leftovers)
  message(FATAL_ERROR "temporary files left behind: ${leftovers}")
endif()
