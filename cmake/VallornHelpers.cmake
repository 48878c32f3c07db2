# Helper functions shared by every library and test folder.

# vallorn_warnings(<target>): the warning level every target of the package uses.
function(vallorn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# vallorn_test_data_source(<name> <var>): writes the source that compiles the test data folder
# (the data/ folder next to the calling CMakeLists.txt) into test program <name>, the default
# of VallornTest::testDataDir() (VallornTestData.h; VALLORN_TEST_DATA overrides it); its path
# in <var>. A source of its own, so that no other file of the program is compiled anew when
# the folder moves.
function(vallorn_test_data_source name var)
  set(VALLORN_TEST_DATA_DEFAULT "${CMAKE_CURRENT_SOURCE_DIR}/data")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}_testdata.cpp")
  configure_file(${PROJECT_SOURCE_DIR}/testsupport/VallornTestDataDir.cpp.in "${out}" @ONLY)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# vallorn_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# Builds a GoogleTest executable and registers its cases with CTest (with the CTest labels given).
function(vallorn_add_test name)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "SOURCES;LIBS;LABELS" ${ARGN})
  vallorn_test_data_source(${name} data_source)
  add_executable(${name} ${ARG_SOURCES} ${data_source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # shared test helpers (VallornTestSupport.h)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport)
  vallorn_warnings(${name})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  # the CTest names are the GoogleTest names (readable ones from the name generators), without
  # the printed parameter values
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# vallorn_shared_library(<target>): settings of the package's shared libraries. Calls inside
# the library are bound inside it (no interposition), so they cost what they cost in a
# static library; the build tree finds the library through the run path CMake sets.
function(vallorn_shared_library target)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()


# vallorn_man_page(<program target> [ARGS <arguments>]): the program's man page, as the program
# prints it with --man-page, written into <build folder>/<program>.1 after every build of the
# program and installed into <prefix>/share/man/man1.
function(vallorn_man_page target)
  cmake_parse_arguments(MAN "" "" "ARGS" ${ARGN})
  include(GNUInstallDirs)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> "-DARGS=${MAN_ARGS}" -DOUTPUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the man page ${target}.1"
    VERBATIM)
  add_custom_target(${target}_man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
