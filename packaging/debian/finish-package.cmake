# Run by CPack on the staging tree of the Debian package, after the install and before the
# archive is made (CPACK_PRE_BUILD_SCRIPTS): what a Debian package needs beyond the installed
# tree. "cmake --install" trees stay as they are (uncompressed manual pages, which man reads too).
# - manual pages compressed (gzip -9n: no name, no time stamp, so the same page gives the same bytes);
# - usr/share/doc/<package>/copyright and changelog.gz (the changelog of a native package, one entry
#   per version);
# - the lintian override for the libraries that the co-simulation units carry.

set(_root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${_root}/usr")
  message(FATAL_ERROR "finish-package: no usr folder in the staging tree '${_root}'")
endif()
find_program(_gzip gzip REQUIRED)

file(GLOB _pages "${_root}/usr/share/man/man*/*.[0-9]")
foreach(_page ${_pages})
  execute_process(COMMAND ${_gzip} -9nf "${_page}" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "finish-package: cannot compress '${_page}'")
  endif()
endforeach()

set(_doc "${_root}/usr/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${_doc}")
file(COPY_FILE "${CPACK_VALLORN_SOURCE_DIR}/packaging/debian/copyright" "${_doc}/copyright")
string(TIMESTAMP _date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${_doc}/changelog"
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${_date}
")
execute_process(COMMAND ${_gzip} -9nf "${_doc}/changelog" RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "finish-package: cannot compress the changelog")
endif()
file(CHMOD "${_doc}/copyright" "${_doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The co-simulation library's folder holds copies of the libraries a co-simulation unit carries,
# TinyXML among them, so that the units the package writes load where these are not installed;
# the programs themselves use the system's libraries.
set(_overrides "${_root}/usr/share/lintian/overrides")
file(MAKE_DIRECTORY "${_overrides}")
file(WRITE "${_overrides}/${CPACK_PACKAGE_NAME}"
"# Co-simulation units carry the libraries they need, so that they load where these are not
# installed (usr/share/doc/${CPACK_PACKAGE_NAME}/co-simulation-units.md); the programs use the system's.
${CPACK_PACKAGE_NAME}: embedded-library tinyxml [usr/lib/vallorn/fmu/libtinyxml.so.*]
")
file(CHMOD "${_overrides}/${CPACK_PACKAGE_NAME}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
