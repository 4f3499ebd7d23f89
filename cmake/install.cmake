# `cmake --install`: the program in bin/, its pictures, sounds, help page and
# the shipped game.dat and hscore.dat in share/scorvix/ (the program finds
# them there), a menu entry, an icon and the AppStream metadata. The player's
# own game.dat and hscore.dat are never installed: the program copies the
# shipped ones into the player's data folder on its first start.
include(GNUInstallDirs)
set(SCORVIX_APP_ID com.marrowquill.Scorvix)

if(TARGET scorvix)
  install(TARGETS scorvix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${SCORVIX_RUNTIME_DIR}/images ${SCORVIX_RUNTIME_DIR}/sounds
                    ${SCORVIX_RUNTIME_DIR}/help ${SCORVIX_RUNTIME_DIR}/defaults
          DESTINATION ${CMAKE_INSTALL_DATADIR}/scorvix)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SCORVIX_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SCORVIX_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The artwork generator draws the icon with the rest of the pictures.
  install(FILES ${SCORVIX_RUNTIME_DIR}/images/icon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
          RENAME ${SCORVIX_APP_ID}.png)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL)

if(SCORVIX_TESTS AND TARGET scorvix)
  # An install into a fresh prefix starts and finds its files; the player's
  # data folder gets the shipped files on the first start and keeps them.
  add_test(NAME install.into_a_prefix
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-test -DAPP_ID=${SCORVIX_APP_ID}
                   -DSANITIZE=${SCORVIX_SANITIZE} -DLSAN_SUPP=${PROJECT_SOURCE_DIR}/tests/desktop/lsan.supp
                   -P ${PROJECT_SOURCE_DIR}/cmake/test_install.cmake)
  set_tests_properties(install.into_a_prefix PROPERTIES RESOURCE_LOCK install-prefix TIMEOUT 120)
  # The menu entry and the metadata pass their validators (where installed).
  add_test(NAME install.metadata_valid
           COMMAND ${CMAKE_COMMAND} -DDIR=${PROJECT_SOURCE_DIR}/packaging -DAPP_ID=${SCORVIX_APP_ID}
                   -P ${PROJECT_SOURCE_DIR}/cmake/validate_metadata.cmake)
endif()
