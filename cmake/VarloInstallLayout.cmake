# Where an install puts the program. The executables and the data files they
# read stay together in one program folder, as they are in the build tree,
# since the program folder is the folder of the running executable; the
# commands on the PATH are relative links into it, which the system resolves
# when it names the running executable.
include(GNUInstallDirs)

set(VARLO_PROGRAM_INSTALL_DIR lib/varlo)

# Copies a data file of the program beside the executables in the build tree
# and installs it in the program folder.
function(varlo_program_file source)
  get_filename_component(name ${source} NAME)
  configure_file(${source} ${VARLO_BIN_DIR}/${name} COPYONLY)
  install(FILES ${source} DESTINATION ${VARLO_PROGRAM_INSTALL_DIR})
endfunction()

# Installs an executable in the program folder and a link to it on the PATH.
function(varlo_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${VARLO_PROGRAM_INSTALL_DIR})
  file(RELATIVE_PATH into_program_folder /${CMAKE_INSTALL_BINDIR} /${VARLO_PROGRAM_INSTALL_DIR})
  set(link ${CMAKE_BINARY_DIR}/path-links/${target})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/path-links)
  file(CREATE_LINK ${into_program_folder}/${target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
