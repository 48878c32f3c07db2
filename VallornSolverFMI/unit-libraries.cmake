# Puts the libraries that the co-simulation library needs beside a copy of it, so that the folder
# loads on a machine that has only the C and C++ runtime: every library it needs, directly or
# through another one, except the runtime (libc, libm, libmvec, libstdc++, libgcc_s, libpthread,
# libdl, librt and the loader), is copied under the name the library asks for, and every file
# of the folder gets the run path $ORIGIN and nothing else.
#
#   cmake -DLIBRARY=<VallornSolverFMI.so> -DDESTINATION=<folder> [-DPROJECT_LIBRARIES=<file;...>]
#         -DPATCHELF=<patchelf> [-DCMAKE_OBJDUMP=<objdump>] -P unit-libraries.cmake
#
# DESTINATION the library's own folder: the libraries are put beside it, the package's own ones
# (PROJECT_LIBRARIES, as the build made them) first, the others as the system resolves them
# (copies left there by an earlier run are renewed). Another folder: the library is copied there
# too, with the libraries found beside it.
cmake_minimum_required(VERSION 3.21)

foreach(_var LIBRARY DESTINATION PATCHELF)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "unit-libraries.cmake: ${_var} is not set")
  endif()
endforeach()
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM linux+elf)
if(NOT CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
endif()
if(CMAKE_OBJDUMP AND NOT CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
endif()

# the C and C++ runtime, which every system that runs the unit has
set(_runtime "^(ld-linux-x86-64|ld-linux|libc|libm|libmvec|libstdc\\+\\+|libgcc_s|libpthread|libdl|librt)\\.so")

file(REAL_PATH "${LIBRARY}" _library)
file(REAL_PATH "${DESTINATION}" _destination)
get_filename_component(_library_dir "${_library}" DIRECTORY)

# name -> path of every library needed beyond the runtime
function(_resolve out_names out_paths)
  file(GET_RUNTIME_DEPENDENCIES
    LIBRARIES "${_library}"
    PRE_EXCLUDE_REGEXES "${_runtime}"
    RESOLVED_DEPENDENCIES_VAR _resolved
    UNRESOLVED_DEPENDENCIES_VAR _unresolved
    CONFLICTING_DEPENDENCIES_PREFIX _conflict)
  if(_unresolved)
    message(FATAL_ERROR "${_library} needs libraries that are not found: ${_unresolved}")
  endif()
  # a name found at two places: the copy beside the library, when it is one of them
  foreach(_name ${_conflict_FILENAMES})
    set(_chosen "")
    foreach(_path ${_conflict_${_name}})
      get_filename_component(_dir "${_path}" DIRECTORY)
      if(_dir STREQUAL _library_dir)
        set(_chosen "${_path}")
      endif()
    endforeach()
    if(NOT _chosen)
      message(FATAL_ERROR "${_library} needs ${_name}, which is found at more than one place: ${_conflict_${_name}}")
    endif()
    list(APPEND _resolved "${_chosen}")
  endforeach()
  set(_names "")
  foreach(_path ${_resolved})
    get_filename_component(_name "${_path}" NAME)
    list(APPEND _names "${_name}")
  endforeach()
  set(${out_names} "${_names}" PARENT_SCOPE)
  set(${out_paths} "${_resolved}" PARENT_SCOPE)
endfunction()

if(_destination STREQUAL _library_dir)
  # the package's own libraries, found through the library's run path
  set(_project_names "")
  foreach(_file ${PROJECT_LIBRARIES})
    get_filename_component(_name "${_file}" NAME)
    file(COPY_FILE "${_file}" "${_destination}/${_name}")
    list(APPEND _project_names "${_name}")
  endforeach()
  # other copies of an earlier run are no sources: remove them and look again
  _resolve(_names _paths)
  set(_stale FALSE)
  foreach(_name _path IN ZIP_LISTS _names _paths)
    get_filename_component(_dir "${_path}" DIRECTORY)
    if(_dir STREQUAL _destination AND NOT _name IN_LIST _project_names)
      file(REMOVE "${_path}")
      set(_stale TRUE)
    endif()
  endforeach()
  if(_stale)
    _resolve(_names _paths)
  endif()
  set(_files "")
else()
  _resolve(_names _paths)
  file(MAKE_DIRECTORY "${_destination}")
  get_filename_component(_library_name "${_library}" NAME)
  file(COPY_FILE "${_library}" "${_destination}/${_library_name}")
  set(_files "${_destination}/${_library_name}")
endif()

foreach(_name _path IN ZIP_LISTS _names _paths)
  # the file's content (a link is followed), under the name the library asks for
  if(NOT _path STREQUAL "${_destination}/${_name}")
    file(COPY_FILE "${_path}" "${_destination}/${_name}")
  endif()
  list(APPEND _files "${_destination}/${_name}")
endforeach()
foreach(_file ${_files})
  execute_process(COMMAND "${PATCHELF}" --set-rpath "$ORIGIN" "${_file}" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${PATCHELF} cannot set the run path of ${_file}")
  endif()
  file(CHMOD "${_file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
list(JOIN _names " " _list)
message(STATUS "Co-simulation library with its libraries in ${_destination}: ${_list}")
