# Installs the build into a fresh prefix and starts the installed program
# with --check on Qt's offscreen platform, twice, with a data home of its own:
# it must find its pictures, sounds, help and shipped files under the prefix,
# give the player's data folder the shipped files on the first start, and keep
# the player's own files at the second.
#   BUILD  the build folder   PREFIX  the prefix, made afresh   APP_ID
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}${err}")
endif()

foreach(f bin/scorvix share/scorvix/images/back_pic.png share/scorvix/sounds/win.wav
          share/scorvix/help/scorvix/help.htm share/scorvix/defaults/game.dat
          share/scorvix/defaults/hscore.dat share/applications/${APP_ID}.desktop
          share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/128x128/apps/${APP_ID}.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(f game.dat hscore.dat)
  if(EXISTS ${PREFIX}/bin/${f} OR EXISTS ${PREFIX}/share/scorvix/${f})
    message(FATAL_ERROR "a player's ${f} was installed")
  endif()
endforeach()

set(data ${PREFIX}/data-home/Scorvix)
set(env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${PREFIX}/data-home)
if(SANITIZE)
  list(APPEND env ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=${LSAN_SUPP})
endif()
function(check_run what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${PREFIX}/bin/scorvix --check
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${what}:\n${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed program does not find its files (${rc})")
  endif()
  foreach(text "program files: ${PREFIX}/share/scorvix" "data folder: ${data}" "everything is in place")
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "--check does not say: ${text}")
    endif()
  endforeach()
endfunction()

check_run("first start")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIX}/share/scorvix/defaults/game.dat ${data}/game.dat
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the player's game.dat is not the shipped one")
endif()
# The player's own file stays as the player left it.
file(READ ${data}/hscore.dat table)
string(REPLACE "NEWBIE" "PLAYER" table "${table}")
file(WRITE ${data}/hscore.dat "${table}")
check_run("second start")
file(READ ${data}/hscore.dat again)
if(NOT again STREQUAL table)
  message(FATAL_ERROR "the player's hscore.dat was replaced")
endif()
