# Installs the built game into PREFIX the way a package would (stripped) and checks what a user gets:
# the layout, nothing of the tests or tools, the size against LIMIT_MIB (0: not checked), and that the
# installed program starts from a folder far from the build and the source tree.
#   cmake -DBUILD=dir -DPREFIX=dir -DASSETS=share/velmorra/assets -DLIMIT_MIB=20 -P check-install.cmake

# How long the installed game must keep running for its start-up to count as good, s. It fails within
# a fraction of this when its assets or its font are missing, so a slow machine only waits longer.
set(start_seconds 3)
set(mib 1048576)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" --strip
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the install failed:\n${errors}")
endif()

set(faults)
foreach(file IN ITEMS bin/velmorra "${ASSETS}/manifest.json" "${ASSETS}/fonts/Play-Bold.ttf"
        share/applications/velmorra.desktop share/icons/hicolor/256x256/apps/velmorra.png
        share/icons/hicolor/scalable/apps/velmorra.svg share/doc/velmorra/third-party.md
        share/doc/velmorra/Play-OFL-1.1.txt)
    if(NOT EXISTS "${PREFIX}/${file}")
        list(APPEND faults "missing ${file}")
    endif()
endforeach()
foreach(path IN ITEMS "${ASSETS}/art/test" "${ASSETS}/clips/test" "${ASSETS}/tables" bin/velmorra-playtest
        bin/velmorra-bake)
    if(EXISTS "${PREFIX}/${path}")
        list(APPEND faults "ships ${path}")
    endif()
endforeach()

file(GLOB_RECURSE installed "${PREFIX}/*")
set(bytes 0)
foreach(file IN LISTS installed)
    file(SIZE "${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "${bytes} / 1024")
message(STATUS "installed: ${kib} KiB in ${PREFIX}")
math(EXPR limit "${LIMIT_MIB} * ${mib}")
if(LIMIT_MIB GREATER 0 AND bytes GREATER_EQUAL limit)
    list(APPEND faults "installed size ${kib} KiB is not under ${LIMIT_MIB} MiB")
endif()

execute_process(COMMAND "${PREFIX}/bin/velmorra" --version WORKING_DIRECTORY /
    RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT version MATCHES "^velmorra [0-9]+\\.[0-9]+\\.[0-9]+")
    list(APPEND faults "`velmorra --version` gave ${result}: ${version}${errors}")
endif()

# Started without a display or a speaker, the game either fails at once or plays on until stopped.
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
file(REMOVE_RECURSE "${PREFIX}-saves")
execute_process(COMMAND "${PREFIX}/bin/velmorra" --save-dir "${PREFIX}-saves" WORKING_DIRECTORY /
    TIMEOUT ${start_seconds} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result MATCHES "timeout")
    list(APPEND faults "the installed game stopped at start-up (${result}): ${output}${errors}")
endif()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "the installed game is not whole:\n  ${text}")
endif()
