# The include check on a small tree that breaks the layer order in every way it can, the rooms of the lights
# (lights/model may not use lights/history, nor the folder lights/ itself) and the sandbox's wings included
# (the stand-ins may not use the program): it must fail and name exactly the offending includes,
# by file and line, and none of the allowed ones.
#   cmake -DCHECK=<check_layer_includes.cmake> -DFIXTURE=<tree> -DEXPECTED=<file> -P check_fixture.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with upward includes:\n${output}${errors}")
endif()

# The named includes are the lines before CMake's own error report.
string(FIND "${errors}" "CMake Error" reportStart)
if(reportStart LESS 0)
    message(FATAL_ERROR "the check failed without its error report:\n${errors}")
endif()
string(SUBSTRING "${errors}" 0 ${reportStart} named)
file(READ ${EXPECTED} expected)
if(NOT named STREQUAL expected)
    message(FATAL_ERROR "the check named\n${named}\ninstead of\n${expected}")
endif()
string(FIND "${errors}" "10 include(s) against the layer order platform < diagnostics" countAt)
if(countAt LESS 0)
    message(FATAL_ERROR "the check's summary does not count the ten includes:\n${errors}")
endif()
