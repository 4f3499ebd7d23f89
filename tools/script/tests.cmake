# Driver tests beyond the scenario scripts: runs on a data folder of their
# own (files written at exit, read at the next start, left alone when
# broken) and the driver's own exit codes and messages.
# Included from tests/CMakeLists.txt.
set(_sd ${PROJECT_SOURCE_DIR}/tools/script/data_tests)
set(_defaults ${PROJECT_SOURCE_DIR}/assets/game.dat|${PROJECT_SOURCE_DIR}/assets/hscore.dat)

function(scorvix_data_test name)
  cmake_parse_arguments(A "" "FILES;RUNS;HAS;SAME" "" ${ARGN})
  add_test(NAME driver.${name}
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:scorvix-script>
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/driver_data/${name}
                   -DFILES=${A_FILES} -DRUNS=${A_RUNS} -DHAS=${A_HAS} -DSAME=${A_SAME}
                   -P ${_sd}/run.cmake)
endfunction()

# Exit and the window's close button both write both files; the next run
# shows the saved options, reels and table.
scorvix_data_test(exit_writes_both_files FILES ${_defaults}
  RUNS ${_sd}/changes.scn+${_sd}/leave_by_exit.scn|${_sd}/restart_check.scn)
scorvix_data_test(close_writes_both_files FILES ${_defaults}
  RUNS ${_sd}/changes.scn+${_sd}/leave_by_close.scn|${_sd}/restart_check.scn)

# The high-score table: the exit path writes the new entry and the next run
# reads it back; reset, back and exit leave ten zeros and ten blank names.
scorvix_data_test(highscore_exit_writes_table FILES ${_defaults}
  RUNS ${_sd}/highscore_enter_name.scn|${_sd}/highscore_restart_check.scn)
scorvix_data_test(highscore_reset_then_exit FILES ${_defaults}
  RUNS ${_sd}/highscore_reset_back_exit.scn
  SAME ${_sd}/blank_table/hscore.dat)

# A broken or short file stops start-up with its name and line, and stays
# exactly as it was.
scorvix_data_test(broken_game_dat
  FILES ${_sd}/broken/game.dat|${PROJECT_SOURCE_DIR}/assets/hscore.dat
  RUNS ${_sd}/start_fails.scn
  HAS "game.dat, line 6|left exactly as it was. To start afresh with the shipped settings, replace it with the copy in"
  SAME ${_sd}/broken/game.dat|${PROJECT_SOURCE_DIR}/assets/hscore.dat)
scorvix_data_test(short_hscore_dat
  FILES ${PROJECT_SOURCE_DIR}/assets/game.dat|${_sd}/broken/hscore.dat
  RUNS ${_sd}/start_fails.scn
  HAS "hscore.dat, line 16"
  SAME ${PROJECT_SOURCE_DIR}/assets/game.dat|${_sd}/broken/hscore.dat)
# A missing file is said to be missing, with the way back to the shipped
# copy; nothing is written in its place.
scorvix_data_test(missing_game_dat
  FILES ${PROJECT_SOURCE_DIR}/assets/hscore.dat
  RUNS ${_sd}/start_fails.scn
  HAS "game.dat: the file is missing.|copy game.dat from ${SCORVIX_RUNTIME_DIR}/defaults into"
  SAME ${PROJECT_SOURCE_DIR}/assets/hscore.dat)
scorvix_data_test(missing_hscore_dat
  FILES ${PROJECT_SOURCE_DIR}/assets/game.dat
  RUNS ${_sd}/start_fails.scn
  HAS "hscore.dat: the file is missing.|copy hscore.dat from"
  SAME ${PROJECT_SOURCE_DIR}/assets/game.dat)

# Exit codes and messages: name | exit code | output (a regular expression)
# | script read from standard input, \n between lines.
set(_cases
  "mismatch|1|FAIL line 2: credits expected 10.002 got 10\n0 passed, 1 failed|wait 1000\\nexpect credits 10.002"
  "numbers_within_a_thousandth|0|2 passed, 0 failed|wait 1000\\nexpect credits 10.0009\\nexpect credits 9.9991"
  "texts_exactly|1|FAIL line 2: main.caption expected \"scorvix v1.32 by Marrowquill Studio\" got|wait 1000\\nexpect main.caption \"scorvix v1.32 by Marrowquill Studio\""
  "print_forms|0|main.caption = \"Scorvix v1.32 by Marrowquill Studio\"\ncredits = 10\nexited = false\nmain.reddisp.checked = true\n0 passed, 0 failed|wait 1000\\nprint main.caption\\nprint credits\\nprint exited\\nprint main.reddisp.checked"
  "quotes_and_comments|0|2 passed, 0 failed|# a comment\\nset hiscore_name[1] \"A # B\"  # and \"another\"\\nexpect hiscore_name[1] \"A # B\"\\n\\nset hiscore_name[2] \"\"\\nexpect hiscore_name[2] \"\""
  "unknown_command|2|error line 2: unknown command frobnicate|wait 1000\\nfrobnicate"
  "unknown_name|2|error line 1: unknown name creditz|expect creditz 1"
  "unknown_widget|2|error line 2: unknown name main.nosuch|wait 1000\\npress main.nosuch"
  "unknown_screen|2|error line 1: unknown name nowhere.loaded|expect nowhere.loaded false"
  "screen_not_loaded|2|error line 3: unknown name highscores.flash_row .screen highscores is not loaded|wait 1000\\nexpect highscores.shown false\\nprint highscores.flash_row"
  "press_before_the_cabinet_shows|2|error line 1: press on screen main, which is not shown|press main.start"
  "press_on_a_screen_not_loaded|2|error line 2: press on screen frmAbout, which is not shown|wait 1000\\npress frmAbout.cmdOK"
  "draw_out_of_range|2|error line 3: the draw 7 queued on line 2 is outside the game's draw 1..6|seed 3\\ndraw 7\\nwait 1000"
  "answer_without_a_message_box|2|error line 2: answer, but no message box is open|wait 1000\\nanswer yes"
  "answer_with_a_missing_button|2|error line 3: the open message box has no button \"ok\"|wait 1000\\nmenu newgame\\nanswer ok"
  "bad_value|2|error line 2: \"lots\" is not a value for credits|wait 1000\\nset credits lots"
  "nan_is_not_money|2|error line 2: \"nan\" is not a value for credits|wait 1000\\nset credits nan"
  "inf_is_not_money|2|error line 2: \"inf\" is not a value for bank|wait 1000\\nset bank inf"
  "minus_inf_is_not_money|2|error line 2: \"-inf\" is not a value for win|wait 1000\\nset win -inf"
  "inf_is_not_a_stop|2|error line 2: \"inf\" is not a value for reel_pos\\[1\\]|wait 1000\\nset reel_pos[1] inf"
  "read_of_an_unloaded_screen|2|frmAbout.shown = false\nfrmAbout.loaded = false\nerror line 4: unknown name frmAbout.caption .screen frmAbout is not loaded|wait 1000\\nprint frmAbout.shown\\nprint frmAbout.loaded\\nprint frmAbout.caption"
  "set_on_an_unloaded_screen|2|error line 2: unknown name frmAbout.lblTitle.text .screen frmAbout is not loaded|wait 1000\\nset frmAbout.lblTitle.text X"
  "read_of_the_unloaded_board|2|error line 2: unknown name feature.ladder_pos .screen feature is not loaded|wait 1000\\nexpect feature.ladder_pos 0"
  "read_only_name|2|error line 1: exited cannot be set|set exited true"
  "unclosed_quote|2|error line 1: a quoted value has no closing quote|set hiscore_name[1] \"ABC"
  "stops_at_the_error|2|^error line 2|wait 1000\\nbogus\\nprint credits")
foreach(c IN LISTS _cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 rc)
  list(GET parts 2 output)
  list(GET parts 3 script)
  add_test(NAME driver.${name}
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:scorvix-script>
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/driver_data/${name}
                   -DRC=${rc} -DOUTPUT=${output} -DSCRIPT=${script}
                   -P ${_sd}/expect_exit.cmake)
endforeach()
