# Checks which way the includes run in the game core (cmake -DROOT=src -P):
#   runtime/                 includes no rule folder and not the catalogue;
#   cabinet/ and trail/      include no board, awards, screens or catalogue;
#   board/ awards/ screens/  may include the cabinet, never the catalogue;
#   every core folder        includes no Qt.
# Prints every wrong include as FILE:LINE and fails when there is one.
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT IS_DIRECTORY "${ROOT}/runtime")
  message(FATAL_ERROR "no game core under ${ROOT}")
endif()

set(rules "cabinet|trail|board|awards|screens|app")
set(forbidden_runtime "${rules}")
set(forbidden_cabinet "board|awards|screens|app")
set(forbidden_trail "board|awards|screens|app")
set(forbidden_board "app")
set(forbidden_awards "app")
set(forbidden_screens "app")
set(forbidden_app "")
# QtCore/QString, <QString>, <qglobal.h>, <qpa/...>
set(qt_header "^(Qt[A-Za-z]*/|Q[A-Za-z]|q[a-z0-9_]*\\.h$|qpa/)")

set(faults "")
set(files_seen 0)
foreach(dir runtime cabinet trail board awards screens app)
  if(NOT IS_DIRECTORY "${ROOT}/${dir}")
    continue()
  endif()
  file(GLOB_RECURSE sources "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.hpp" "${ROOT}/${dir}/*.cpp"
       "${ROOT}/${dir}/*.cc" "${ROOT}/${dir}/*.inl")
  list(SORT sources)
  foreach(f IN LISTS sources)
    math(EXPR files_seen "${files_seen} + 1")
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    file(STRINGS "${f}" lines)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(inc "${CMAKE_MATCH_1}")
      if(inc MATCHES "${qt_header}")
        string(APPEND faults "${rel}:${n}: includes ${inc}: the game core uses no Qt\n")
      elseif(NOT forbidden_${dir} STREQUAL "" AND inc MATCHES "(^|/)(${forbidden_${dir}})/")
        string(APPEND faults "${rel}:${n}: includes ${inc}: ${dir}/ never includes ${CMAKE_MATCH_2}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(files_seen EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "includes that run the wrong way:\n${faults}")
endif()
message(STATUS "${files_seen} files: the includes run one way")
