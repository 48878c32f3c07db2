# The toolchain of the graphical programs and libraries: Qt 5.15, Qwt 6 and QuaZip.
# Included by the top-level CMakeLists.txt when VALLORN_BUILD_GUI is ON. The engine
# libraries take none of this: only targets passed to vallorn_gui_target() run the Qt
# code generators, and only GUI targets link Qt.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Svg PrintSupport Network Xml OpenGL Test)

# Debian ships Qwt with a pkg-config file only; Qwt::Qwt is the imported target of it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QWT REQUIRED IMPORTED_TARGET GLOBAL Qt5Qwt6)
if(NOT TARGET Qwt::Qwt)
  add_library(Qwt::Qwt ALIAS PkgConfig::QWT)
endif()

find_package(QuaZip-Qt5 REQUIRED)   # QuaZip::QuaZip

# vallorn_gui_target(<target>): moc, uic and rcc for a target that uses Qt.
function(vallorn_gui_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
endfunction()

# vallorn_add_gui_test(<name> SOURCES <files...> LIBS <targets...> [GUI_APPLICATION|GUI_ONLY] [TIMEOUT <s>]
#                      [LABELS <labels...>])
# A GoogleTest program whose main creates a QApplication (GUI_ONLY: a QGuiApplication,
# for tests of models without widgets) on the offscreen platform unless QT_QPA_PLATFORM
# says otherwise, with its own XDG homes; label "gui" and the LABELS given, time-out 120 s
# per test unless given.
function(vallorn_add_gui_test name)
  cmake_parse_arguments(ARG "GUI_ONLY" "WORKING_DIRECTORY;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  vallorn_test_data_source(${name} data_source)   # the test data folder compiled in
  add_executable(${name} ${ARG_SOURCES} ${data_source})
  if(ARG_GUI_ONLY)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vallorn_gui_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vallorn_gui_testmain)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport)
  vallorn_gui_target(${name})
  vallorn_warnings(${name})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  # the platform is chosen in main (offscreen unless QT_QPA_PLATFORM is set), never here:
  # an environment property would override xcb in scripts/gui-screenshots.sh; the names are the
  # GoogleTest names without the printed parameter values (which may hold addresses and so
  # change from build to build)
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS gui TIMEOUT ${ARG_TIMEOUT})
  # further labels: the discovery passes its properties through a command line, which takes a
  # list apart, so they are set by a script that CTest reads after the discovered tests
  if(ARG_LABELS)
    set(labels gui ${ARG_LABELS})
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
    file(WRITE "${script}"
         "foreach(t IN LISTS ${name}_TESTS)\n  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\")\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
  endif()
endfunction()
