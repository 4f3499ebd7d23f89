# Soaks for a while recording the last run, then replays that run's script
# through the driver: every pinned value must come out the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SOAK} --hours 3 --seed 5 --out ${WORK} --record ${WORK}/run.scn
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the soak failed (${rc}):\n${out}${err}")
endif()
file(STRINGS ${WORK}/run.scn pins REGEX "^expect ")
list(LENGTH pins n)
if(n LESS 15)
  message(FATAL_ERROR "the recorded script pins only ${n} values")
endif()
execute_process(COMMAND ${DRIVER} ${WORK}/run.scn RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "${n} passed, 0 failed")
  message(FATAL_ERROR "the replay differs (${rc}):\n${out}${err}")
endif()
message(STATUS "replayed: ${out}")
