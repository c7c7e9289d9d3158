# Runs each test of the runner's fixture through the Windows test runner and checks its verdict: the test
# that passes and the skipped one pass, and the one that fails, the one that ends the program with 0 in its
# middle and the one that crashes into a handler's exit with 0 all fail. Run with -DRUNNER=<wine-gtest.sh>
# -DFIXTURE=<solmara_runner_fixture.exe>.
cmake_minimum_required(VERSION 3.25)
set(cases
    "Passes:pass"
    "IsSkipped:pass"
    "Fails:fail"
    "EndsTheProgramWithZeroInItsMiddle:fail"
    "CrashesAndACrashHandlerEndsTheProgramWithZero:fail")
foreach(case IN LISTS cases)
    string(REPLACE ":" ";" parts "${case}")
    list(GET parts 0 test)
    list(GET parts 1 expected)
    execute_process(COMMAND ${RUNNER} ${FIXTURE} --gtest_filter=RunnerFixture.${test} --gtest_also_run_disabled_tests
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
    if(status EQUAL 0)
        set(verdict pass)
    else()
        set(verdict fail)
    endif()
    message(STATUS "RunnerFixture.${test}: the runner says ${verdict} (exit ${status})")
    if(NOT verdict STREQUAL expected)
        message(FATAL_ERROR "RunnerFixture.${test} must ${expected} but the runner says ${verdict}:\n${output}\n${errors}")
    endif()
endforeach()
