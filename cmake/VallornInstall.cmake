# Installation of everything a user runs, included at the end of the top-level CMakeLists.txt
# when all targets exist: the programs into <prefix>/bin, the package's shared libraries and the
# co-simulation library into <prefix>/lib/vallorn (VALLORN_INSTALL_LIBDIR), the data the main program looks for into
# <prefix>/share/Vallorn6 (data/..., resources/...), the desktop entries, icons and the project
# file type. Programs find the libraries relative to themselves ($ORIGIN), so an installed tree
# works when it is moved to another prefix. "cpack -G DEB" in the build folder makes a Debian
# package of the same tree.

include(GNUInstallDirs)
# the Debian package's name, also the name of the one documentation folder share/doc/<name>
set(VALLORN_PACKAGE_NAME vallorn)
file(RELATIVE_PATH _vallorn_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${VALLORN_INSTALL_LIBDIR})

# the programs a user runs; each finds the package's libraries in the library folder beside its own
set(VALLORN_INSTALLED_PROGRAMS VallornSolver VallornDiscretiser VallornFMUPacker
                               VallornSolverUI Vallorn6 Climora ClimoraConvert)
foreach(_program ${VALLORN_INSTALLED_PROGRAMS})
  if(TARGET ${_program})
    set_target_properties(${_program} PROPERTIES INSTALL_RPATH "$ORIGIN/${_vallorn_bin_to_lib}")
    install(TARGETS ${_program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# the package's shared libraries go beside each other; each finds the others in its own folder
set(VALLORN_INSTALLED_LIBRARIES foundation mathkernel solverframework projectmodel materialmodel climatedata
                                resultfiles saltpollutant simulationmodel
                                Wendle EmfEngine QwtAddons Plotvane ZelmGUI 2DView mould)
foreach(_lib ${VALLORN_INSTALLED_LIBRARIES})
  if(TARGET ${_lib})
    get_target_property(_type ${_lib} TYPE)
    if(_type STREQUAL "SHARED_LIBRARY")
      set_target_properties(${_lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
      install(TARGETS ${_lib} LIBRARY DESTINATION ${VALLORN_INSTALL_LIBDIR} NAMELINK_SKIP)
    endif()
  endif()
endforeach()

# the co-simulation library with every library it needs beyond the C and C++ runtime, as a unit
# carries them (each with the run path $ORIGIN), in a folder of their own so that the programs
# keep the system's libraries; the main program's unit export and the packer take
# <libdir>/vallorn/VallornSolverFMI.so, a link into that folder, and copy its folder's libraries
if(TARGET VallornSolverFMI)
  get_property(_fmi_unit_command GLOBAL PROPERTY VALLORN_FMI_UNIT_LIBRARIES_COMMAND)
  get_property(_fmi_unit_script GLOBAL PROPERTY VALLORN_FMI_UNIT_LIBRARIES_SCRIPT)
  install(CODE "
    set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VALLORN_INSTALL_LIBDIR}\")
    message(STATUS \"Installing: \${_dir}/fmu\")
    execute_process(COMMAND ${_fmi_unit_command} \"-DDESTINATION=\${_dir}/fmu\" -P ${_fmi_unit_script}
                    RESULT_VARIABLE _rc OUTPUT_QUIET)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR \"The co-simulation library and its libraries could not be installed into \${_dir}/fmu\")
    endif()
    # as the other installed libraries: stripped when the install strips (the Debian package), mode 0644
    file(GLOB _files \"\${_dir}/fmu/*\")
    foreach(_file \${_files})
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${_file}\")
      endif()
      file(CHMOD \"\${_file}\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
    file(REMOVE \"\${_dir}/VallornSolverFMI.so\")
    file(CREATE_LINK fmu/VallornSolverFMI.so \"\${_dir}/VallornSolverFMI.so\" SYMBOLIC)")
endif()

# The data of the main program, where it looks for it (Wendle::Directories: <prefix>/share/<program>
# beside <prefix>/bin): the material database, the built-in climate data (when the source tree has
# it), the examples and the local help pages.
set(VALLORN_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/Vallorn6)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/DB_materials/ DESTINATION ${VALLORN_SHARE_DIR}/data/DB_materials)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/DB_climate/ DESTINATION ${VALLORN_SHARE_DIR}/data/DB_climate OPTIONAL)
# the help pages as the build assembled them (with the PDF pages it printed)
if(TARGET vallorn6_help)
  install(DIRECTORY ${VALLORN6_HELP_DIR}/ DESTINATION ${VALLORN_SHARE_DIR}/resources/help)
else()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION ${VALLORN_SHARE_DIR}/resources/help)
endif()
# the examples with their materials and climate, without the result folders that runs in the
# source tree leave
set(_vallorn_example_excludes)
file(GLOB _vallorn_example_projects ${PROJECT_SOURCE_DIR}/data/examples/*/*.v6p)
foreach(_project ${_vallorn_example_projects})
  get_filename_component(_name ${_project} NAME_WE)
  list(APPEND _vallorn_example_excludes REGEX "/${_name}/${_name}$" EXCLUDE)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/examples/ DESTINATION ${VALLORN_SHARE_DIR}/data/examples
        ${_vallorn_example_excludes})
# the console solver's documentation names <prefix>/share/vallorn/examples: the same folder
file(RELATIVE_PATH _vallorn_examples_link_target ${CMAKE_INSTALL_FULL_DATADIR}/vallorn
     ${CMAKE_INSTALL_FULL_DATADIR}/Vallorn6/data/examples)
install(CODE "
  set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/vallorn\")
  file(MAKE_DIRECTORY \"\${_dir}\")
  file(REMOVE_RECURSE \"\${_dir}/examples\")
  file(CREATE_LINK \"${_vallorn_examples_link_target}\" \"\${_dir}/examples\" SYMBOLIC)
  message(STATUS \"Installing: \${_dir}/examples -> ${_vallorn_examples_link_target}\")")

# the documentation in the package's one documentation folder, beside the package's copyright
# and changelog (share/doc/<package name>, not the project name's folder)
set(VALLORN_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${VALLORN_PACKAGE_NAME})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${VALLORN_INSTALL_DOCDIR}
        PATTERN tools EXCLUDE PATTERN tests EXCLUDE PATTERN "*.cmake" EXCLUDE PATTERN CMakeLists.txt EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${VALLORN_INSTALL_DOCDIR})

# desktop entries with their icons, and the project file type that opens in Vallorn6
if(VALLORN_BUILD_GUI)
  set(_desktop ${PROJECT_SOURCE_DIR}/packaging/desktop)
  install(FILES ${_desktop}/vallorn6.desktop ${_desktop}/vallorn-solverui.desktop ${_desktop}/climora.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_desktop}/vallorn6-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vallorn6.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/Vallorn6/resources/gfx/vallorn_icon_black_48x48.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME vallorn6.png)
  install(FILES ${PROJECT_SOURCE_DIR}/Vallorn6/resources/gfx/vallorn_icon_black_48x48.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/mimetypes RENAME application-x-vallorn6-project.png)
  install(FILES ${PROJECT_SOURCE_DIR}/VallornSolverUI/resources/VallornSolverUI.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME vallorn-solverui.png)
  install(FILES ${_desktop}/climora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# the Debian package: "cpack -G DEB" in the build folder; its dependencies come from the
# libraries the installed files need (dpkg-shlibdeps). The maintainer address is a cache variable,
# so that a packager sets it without editing this file.
set(VALLORN_PACKAGE_MAINTAINER "Vallorn developers <vallorn@vallorn.org>" CACHE STRING
    "Maintainer (name and address) of the Debian package")
set(CPACK_PACKAGE_NAME ${VALLORN_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Vallorn")
set(CPACK_PACKAGE_CONTACT "${VALLORN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Heat, air, moisture, salt and pollutant transport in building constructions")
set(CPACK_PACKAGE_DESCRIPTION
    "Vallorn simulates the coupled transport of heat, air, moisture, salt and
pollutants through porous building constructions in one and two dimensions.
The package holds the graphical program Vallorn6 for projects, materials,
climate and reports, the console solver VallornSolver with its graphical
front end VallornSolverUI, the climate data manager Climora, the discretiser
VallornDiscretiser, the co-simulation library VallornSolverFMI with its
packer VallornFMUPacker, the material database, built-in climate data,
examples and the help pages.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# the package's own libraries are found in the package's private library folder
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_BINARY_DIR}/_CPack_Packages/Linux/DEB/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-Linux/usr/${VALLORN_INSTALL_LIBDIR}
    ${CMAKE_BINARY_DIR}/_CPack_Packages/Linux/DEB/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-Linux/usr/${VALLORN_INSTALL_LIBDIR}/fmu)
# private libraries: no shlibs file, no ldconfig in maintainer scripts
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
# what a Debian package has beyond the installed tree: the copyright file, the changelog and
# compressed manual pages (packaging/debian/finish-package.cmake, run on the staging tree)
set(CPACK_VALLORN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian/finish-package.cmake)
include(CPack)
