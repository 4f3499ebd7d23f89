# The simulator's tests: repeatable runs, exact merges, the interval, a sane
# end-to-end run, and the command line.
add_executable(scorvix_sim_tests ${PROJECT_SOURCE_DIR}/tools/sim/tests/sim_test.cpp)
target_link_libraries(scorvix_sim_tests PRIVATE scorvix_sim GTest::gtest_main)
set_target_properties(scorvix_sim_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_compile_definitions(scorvix_sim_tests PRIVATE SCORVIX_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
gtest_discover_tests(scorvix_sim_tests DISCOVERY_TIMEOUT 30)

add_test(NAME sim.command_line_report
         COMMAND scorvix-sim --plays 600 --policy random --seed 3 --csv ${CMAKE_BINARY_DIR}/tests/sim_cli.csv
                 --chart ${CMAKE_BINARY_DIR}/tests/sim_cli.svg)
set_tests_properties(sim.command_line_report PROPERTIES
  PASS_REGULAR_EXPRESSION "player's return .*staked|staked.*player's return")
foreach(bad "--plays;0" "--policy;nobody" "--shard;3/2" "--plays;10;--games;10" "merge" "--data;/nonexistent/folder")
  string(REPLACE ";" "_" n "${bad}")
  add_test(NAME sim.refuses${n} COMMAND scorvix-sim ${bad})
  set_tests_properties(sim.refuses${n} PROPERTIES WILL_FAIL TRUE)
endforeach()
