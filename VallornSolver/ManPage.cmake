# Writes the console solver's man page: runs the solver with --man-page (and -x, so that it
# never waits for a key) and stores its output.
#   cmake -DSOLVER=<program> -DOUTPUT=<file> -P ManPage.cmake
execute_process(COMMAND ${SOLVER} -x --man-page
                OUTPUT_FILE ${OUTPUT}.tmp
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  message(FATAL_ERROR "${SOLVER} --man-page ended with ${rc}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
