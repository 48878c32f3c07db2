# Runs the climate generator for the made-up site SITE into OUT_DIR and fails when its files
# differ from those of EXPECTED_DIR (the committed sources of the climate database).
#
#   cmake -DPYTHON=<python3> -DGENERATOR=<generate_epw.py> -DSITE=<name> -DOUT_DIR=<dir> -DEXPECTED_DIR=<dir> -P CheckMadeUpSites.cmake
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
execute_process(COMMAND ${PYTHON} ${GENERATOR} --site ${SITE} --out ${OUT_DIR} --check
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "The generator failed for ${SITE} (${_rc}):\n${_out}${_err}")
endif()
foreach(_file ${SITE}.epw ${SITE}_Rain.ccd)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/${_file} ${EXPECTED_DIR}/${_file} RESULT_VARIABLE _same)
  if(NOT _same EQUAL 0)
    message(FATAL_ERROR "${_file} made by the generator differs from ${EXPECTED_DIR}/${_file}")
  endif()
endforeach()
