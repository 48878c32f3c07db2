# Fails when the committed keyword page differs from the one the keyword list gives.
#   cmake -DGENERATOR=<VallornKeywordTable> -DCOMMITTED=<docs/keywords.md> -DWRITTEN=<file> -P CheckKeywordTable.cmake
execute_process(COMMAND ${GENERATOR} ${WRITTEN} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ended with ${rc}")
endif()
file(READ ${COMMITTED} committed)
file(READ ${WRITTEN} written)
if(NOT committed STREQUAL written)
  message(FATAL_ERROR "${COMMITTED} and the keyword list differ: the build writes the page from the "
                      "keyword list into ${WRITTEN}; copy it over ${COMMITTED} (and review the change).")
endif()
