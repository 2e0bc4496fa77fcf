# Runs one probe script and compares the output with the expected text beside it.
execute_process(COMMAND ${PROBE} edit INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quillmere-probe edit exited with ${status} for ${SCRIPT}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output of ${SCRIPT} differs from ${EXPECTED}:\n${actual}")
endif()
