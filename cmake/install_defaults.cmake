# Copies the default data files beside the program, never over the player's own.
foreach(f game.dat hscore.dat)
  if(NOT EXISTS ${DST}/${f})
    file(COPY ${SRC}/${f} DESTINATION ${DST})
  endif()
endforeach()
file(COPY ${SRC}/help DESTINATION ${DST})
# The shipped copies themselves, so that a player can always get them back.
file(COPY ${SRC}/game.dat ${SRC}/hscore.dat DESTINATION ${DST}/defaults)
