# Plays one regression scenario and compares its output with the expected one, byte for byte.
#   cmake -DRUNNER=... -DMODE=headless|window -DCASE=.../NAME.scn -DFIXTURES=... -DWORK=... -P run_case.cmake
get_filename_component(case_dir ${CASE} DIRECTORY)
get_filename_component(case_name ${CASE} NAME_WE)
set(expected_file ${case_dir}/${case_name}.expected)
set(status_file ${case_dir}/${case_name}.status)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${CASE} DESTINATION ${WORK})
if(EXISTS ${FIXTURES})
    file(COPY ${FIXTURES} DESTINATION ${WORK})
endif()

set(arguments)
if(MODE STREQUAL "window")
    list(APPEND arguments --window)
endif()
execute_process(
    COMMAND ${RUNNER} ${arguments} ${WORK}/${case_name}.scn
    WORKING_DIRECTORY ${WORK}
    OUTPUT_FILE ${WORK}/actual.out
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

set(expected_status 0)
if(EXISTS ${status_file})
    file(STRINGS ${status_file} expected_status LIMIT_COUNT 1)
endif()
if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "${case_name}: exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(NOT expected_status STREQUAL "0" AND errors STREQUAL "")
    message(FATAL_ERROR "${case_name}: exit status ${status} without a message on stderr")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/actual.out ${expected_file}
    RESULT_VARIABLE different)
if(different)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${expected_file} ${WORK}/actual.out
            OUTPUT_VARIABLE difference)
    endif()
    message(FATAL_ERROR "${case_name}: output differs from ${expected_file}\n${difference}")
endif()
