# Builds the Debian package into a scratch directory and runs lintian on it: no error, no warning,
# and none of the informational tags either, except those listed here with the reason they stay.
# Arguments: BUILD_DIR, SCRATCH, LINTIAN.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
    COMMAND cpack -G DEB -B ${SCRATCH} --config ${BUILD_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
file(GLOB packages ${SCRATCH}/*.deb)
if(NOT result EQUAL 0 OR NOT packages)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()

# Tags that stay, each with its reason (none today).
set(accepted)
execute_process(
    COMMAND ${LINTIAN} --info --pedantic --tag-display-limit 0 ${packages}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
set(failures "")
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[EWIPX]: ")
        continue()
    endif()
    string(REGEX MATCH "^[EWIPX]: [^ ]+ ([^ ]+)" tag "${line}")
    if(NOT CMAKE_MATCH_1 IN_LIST accepted)
        string(APPEND failures "${line}\n")
    endif()
endforeach()
# lintian exits non-zero on its own failures (not on tags), which would hide everything.
if(NOT result EQUAL 0 AND failures STREQUAL "")
    string(APPEND failures "lintian failed (${result}):\n${errors}\n")
endif()
if(NOT failures STREQUAL "")
    message(FATAL_ERROR "lintian on ${packages}:\n${failures}")
endif()
