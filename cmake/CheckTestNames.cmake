# Fails when a CTest name of a parametrised GoogleTest case ends in a bare index ("/3"): every
# parametrised suite gives its cases readable names with a name generator.
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${rc})")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*/[0-9]+\n" unnamed "${listing}")
if(unnamed)
  message(FATAL_ERROR "parametrised cases without a name generator:\n${unnamed}")
endif()
