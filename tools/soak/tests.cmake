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
