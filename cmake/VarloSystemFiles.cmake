# What an install adds for the system around the program: the manual page of
# varlo-cli, and for the desktop program its menu entry, the types of the
# files it opens, its icon and the launcher the entry runs.

# The manual page is made from `varlo-cli help`, so it lists the options of
# the option table of the build.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  set(man_page ${CMAKE_BINARY_DIR}/man/varlo-cli.1.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/varlo_cli_man.py
            $<TARGET_FILE:varlo-cli> ${PROJECT_VERSION} ${man_page}
    DEPENDS varlo-cli ${CMAKE_SOURCE_DIR}/cmake/varlo_cli_man.py
    COMMENT "Writing the manual page of varlo-cli")
  add_custom_target(varlo_cli_man ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "Python 3 not found: the manual page of varlo-cli is not made")
endif()

if(VARLO_BUILD_UI)
  install(PROGRAMS data/varlo-open DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES data/varlo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES data/varlo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME varlo.xml)
  install(FILES data/varlo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES data/varlo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
