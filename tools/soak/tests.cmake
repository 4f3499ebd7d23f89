# The soak's own tests. Included from tests/CMakeLists.txt.
set(_soak_work ${CMAKE_CURRENT_BINARY_DIR}/soak)

# A short soak: eight virtual hours of random play, every invariant held
# (also in the sanitizer build, which runs every test).
add_test(NAME soak.short
         COMMAND scorvix-soak --hours 8 --seed 14 --out ${_soak_work}/short)

# What the soak plays replays exactly under the driver: the last run's
# script, with its end state pinned, passes every expectation.
add_test(NAME soak.replays_exactly
         COMMAND ${CMAKE_COMMAND} -DSOAK=$<TARGET_FILE:scorvix-soak> -DDRIVER=$<TARGET_FILE:scorvix-script>
                 -DWORK=${_soak_work}/replay -P ${PROJECT_SOURCE_DIR}/tools/soak/replay_check.cmake)

# The checks break on a state changed behind the rules' back, and the
# scripts written from the log fail the same way under the driver.
file(GLOB _soak_driver CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/script/*.cpp)
list(REMOVE_ITEM _soak_driver ${PROJECT_SOURCE_DIR}/tools/script/main.cpp)
add_executable(scorvix_soak_tests ${PROJECT_SOURCE_DIR}/tools/soak/soak_test.cpp
               ${PROJECT_SOURCE_DIR}/tools/soak/invariants.cpp ${PROJECT_SOURCE_DIR}/tools/soak/replay.cpp
               ${_soak_driver})
target_include_directories(scorvix_soak_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/script ${PROJECT_SOURCE_DIR}/tools/soak)
target_link_libraries(scorvix_soak_tests PRIVATE scorvix_app GTest::gtest_main)
target_compile_definitions(scorvix_soak_tests PRIVATE
  SCORVIX_DEFAULTS_DIR="${CMAKE_BINARY_DIR}/defaults"
  SCORVIX_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
set_target_properties(scorvix_soak_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
gtest_discover_tests(scorvix_soak_tests DISCOVERY_TIMEOUT 30)
