# Validates the desktop file and the AppStream data with the tools desktops and software centres
# themselves trust. Arguments: DESKTOP_FILE, METAINFO_FILE.
# A string, not a list: tool output has semicolons of its own.
set(failures "")
foreach(tool desktop-file-validate appstreamcli)
    find_program(path_${tool} ${tool})
    if(NOT path_${tool})
        message(FATAL_ERROR "${tool} not found; scripts/install-deps installs it")
    endif()
endforeach()

# desktop-file-validate exits 0 on warnings and hints, so any output counts as a failure.
execute_process(
    COMMAND ${path_desktop-file-validate} ${DESKTOP_FILE}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    string(APPEND failures "desktop-file-validate (${result}):\n${output}\n")
endif()

# --pedantic reports even the hints; a clean file gives nothing but the line that says so.
execute_process(
    COMMAND ${path_appstreamcli} validate --pedantic --no-net ${METAINFO_FILE}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# (The warning against running as root, as CI may, is the tool's and not the file's.)
string(REPLACE "running with root privileges is not recommended!" "" output "${output}")
string(STRIP "${output}" output)
if(NOT result EQUAL 0 OR NOT output MATCHES "^✔ Validation was successful\\.?$")
    string(APPEND failures "appstreamcli validate --pedantic (${result}):\n${output}\n")
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
