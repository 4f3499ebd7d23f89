# Runs scorvix-script on a script given as text (read from standard input)
# and checks its exit code and output.
#   DRIVER  the driver    SCRIPT  the script, with \n between lines
#   RC      the exit code expected    OUTPUT  a regular expression the
#   output (standard output, then standard error) must match
string(REPLACE "\\n" "\n" text "${SCRIPT}")
set(file ${WORK}.scn)
file(WRITE ${file} "${text}\n")
execute_process(COMMAND ${DRIVER} INPUT_FILE ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${OUTPUT}")
endif()
