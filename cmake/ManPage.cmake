# Writes a program's man page: runs the program with --man-page (and the extra arguments, e.g.
# -x for the console solver, so that it never waits for a key) and stores its output.
#   cmake -DPROGRAM=<program> [-DARGS=<arguments>] -DOUTPUT=<file> -P ManPage.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} --man-page
                OUTPUT_FILE ${OUTPUT}.tmp
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  message(FATAL_ERROR "${PROGRAM} --man-page ended with ${rc}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
