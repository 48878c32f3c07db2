# The installed package as a user meets it: installs the build into a fresh prefix, then runs
# the installed solver from a folder outside the prefix on the installed example Wall1D.
#   cmake -DBUILD_DIR=<build tree> -DWORK=<scratch folder> -P InstallTest.cmake
file(REMOVE_RECURSE ${WORK})
set(PREFIX ${WORK}/prefix)
file(MAKE_DIRECTORY ${WORK}/elsewhere)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

include(GNUInstallDirs)
set(SOLVER ${PREFIX}/${CMAKE_INSTALL_BINDIR}/VallornSolver)
set(EXAMPLE ${PREFIX}/${CMAKE_INSTALL_DATADIR}/vallorn/examples/Wall1D/Wall1D.v6p)
foreach(f ${SOLVER} ${EXAMPLE}
          ${PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/VallornSolver.1
          ${PREFIX}/${CMAKE_INSTALL_DATADIR}/vallorn/examples/materials/ClayBrick_101.m6
          ${PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/vallorn/README.md
          ${PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/vallorn/validation.md)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# one documentation folder, the package's
file(GLOB _doc_folders RELATIVE ${PREFIX}/${CMAKE_INSTALL_DATADIR}/doc ${PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/*)
if(NOT _doc_folders STREQUAL "vallorn")
  message(FATAL_ERROR "documentation folders in share/doc: '${_doc_folders}', expected only 'vallorn'")
endif()
file(GLOB libs ${PREFIX}/${CMAKE_INSTALL_LIBDIR}/vallorn/libfoundation.so*)
if(NOT libs)
  message(FATAL_ERROR "the foundation library is not installed in ${PREFIX}/${CMAKE_INSTALL_LIBDIR}/vallorn")
endif()
file(READ ${PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/VallornSolver.1 man)
if(NOT man MATCHES "^\\.TH \"VALLORNSOLVER\" 1")
  message(FATAL_ERROR "the installed man page is no man page:\n${man}")
endif()

# The build tree must not be what the installed program finds its library in.
execute_process(COMMAND ${SOLVER} -x ${EXAMPLE}
                WORKING_DIRECTORY ${WORK}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed solver ended with ${rc}:\n${out}")
endif()
file(GLOB results ${PREFIX}/${CMAKE_INSTALL_DATADIR}/vallorn/examples/Wall1D/Wall1D/results/*.v6o)
if(NOT results)
  message(FATAL_ERROR "the installed solver wrote no result files:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
