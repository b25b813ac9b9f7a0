# Installs the build into a staging root (DESTDIR, prefix /usr) and checks that everything a
# desktop needs landed where it looks for it, and fits together.
# Arguments: BUILD_DIR, STAGE, APP_ID, VERSION, CONFIG.
file(REMOVE_RECURSE ${STAGE})
# cmake --install rewrites the build tree's install_manifest.txt; keep the one of a real
# installation, or uninstalling it by that list afterwards would remove the wrong files.
set(manifest ${BUILD_DIR}/install_manifest.txt)
set(saved_manifest ${STAGE}-manifest.txt)
file(REMOVE ${saved_manifest})
if(EXISTS ${manifest})
    file(RENAME ${manifest} ${saved_manifest})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr --config ${CONFIG}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
file(REMOVE ${manifest})
if(EXISTS ${saved_manifest})
    file(RENAME ${saved_manifest} ${manifest})
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(root ${STAGE}/usr)
# A string, not a list: messages may quote semicolons.
set(failures "")
macro(fail text)
    string(APPEND failures "${text}\n")
endmacro()

set(expected
    bin/veltron
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/man/man1/veltron.1.gz
    share/man/ru/man1/veltron.1.gz
    share/doc/veltron/copyright
    share/doc/veltron/changelog.gz
    share/veltron/VELTRON.HLP)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${root}/${path})
        fail("missing ${path}")
    else()
        file(SIZE ${root}/${path} size)
        if(size EQUAL 0)
            fail("empty ${path}")
        endif()
    endif()
endforeach()
# Nothing may escape the prefix (an absolute DESTINATION would).
file(GLOB top RELATIVE ${STAGE} ${STAGE}/*)
if(NOT top STREQUAL "usr")
    fail("files installed outside the prefix: ${top}")
endif()

if(EXISTS ${root}/bin/veltron)
    execute_process(COMMAND test -x ${root}/bin/veltron RESULT_VARIABLE not_executable)
    file(READ ${root}/bin/veltron magic LIMIT 4 HEX)
    if(not_executable OR NOT magic STREQUAL "7f454c46")
        fail("bin/veltron is not an executable program")
    endif()
endif()

# PNG signature, then the IHDR chunk with width and height: both must be 48.
set(png ${root}/share/icons/hicolor/48x48/apps/${APP_ID}.png)
if(EXISTS ${png})
    file(READ ${png} header LIMIT 24 HEX)
    if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000003000000030")
        fail("the 48x48 icon is not a 48x48 PNG (header ${header})")
    endif()
endif()

set(desktop ${root}/share/applications/${APP_ID}.desktop)
if(EXISTS ${desktop})
    file(STRINGS ${desktop} icon_line REGEX "^Icon=")
    file(STRINGS ${desktop} exec_line REGEX "^Exec=")
    if(NOT icon_line STREQUAL "Icon=${APP_ID}")
        fail("the desktop file names icon '${icon_line}', not the installed ${APP_ID}")
    endif()
    # Exec must name the installed program, not a path in the build tree.
    if(NOT exec_line MATCHES "^Exec=veltron( |$)")
        fail("the desktop file starts '${exec_line}', not the installed veltron")
    endif()
endif()

set(metainfo ${root}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
    file(READ ${metainfo} text)
    if(NOT text MATCHES "<release version=\"${VERSION}\"")
        fail("the AppStream data has no release entry for version ${VERSION}")
    endif()
    # Checks the installed tree as a whole: the launchable desktop file and the icons it implies.
    execute_process(
        COMMAND appstreamcli validate-tree --no-net --strict ${STAGE}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("appstreamcli validate-tree failed:\n${output}")
    endif()
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
