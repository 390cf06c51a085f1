# The web build (emscripten). The libraries are Debian's sources, built once by scripts/web-libraries into
# a cache outside the clone; here they become the same targets that the desktop build finds installed.
# The asset baker runs while building, so it is built for this machine, in a build folder of its own.

set(VELMORRA_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "The folder the page is served from")
# The tests run on the desktop build; the browser test drives the page itself.
set(VELMORRA_TESTS OFF)

set(velmorra_web_libraries "${CMAKE_BINARY_DIR}/web-libraries.cmake")
execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/web-libraries" "${velmorra_web_libraries}"
    RESULT_VARIABLE velmorra_web_libraries_built)
if(NOT velmorra_web_libraries_built EQUAL 0)
    message(FATAL_ERROR "Building the web build's libraries failed (scripts/web-libraries)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/scripts/web-libraries")
include("${velmorra_web_libraries}")

# velmorra_web_library(TARGET dir archive [INCLUDES dir...] [LINKS target...]): one prebuilt static library.
function(velmorra_web_library target dir archive)
    cmake_parse_arguments(ARG "" "" "INCLUDES;LINKS" ${ARGN})
    add_library(${target} STATIC IMPORTED GLOBAL)
    set(includes "${dir}/include")
    foreach(sub IN LISTS ARG_INCLUDES)
        list(APPEND includes "${dir}/include/${sub}")
    endforeach()
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${dir}/lib/${archive}"
        INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_LINK_LIBRARIES "${ARG_LINKS}")
endfunction()

velmorra_web_library(SDL2::SDL2 "${VELMORRA_WEB_SDL2}" libSDL2.a INCLUDES SDL2)
velmorra_web_library(velmorra_web_freetype "${VELMORRA_WEB_FREETYPE}" libfreetype.a INCLUDES freetype2)
velmorra_web_library(SDL2_image::SDL2_image "${VELMORRA_WEB_SDL2_IMAGE}" libSDL2_image.a INCLUDES SDL2
    LINKS SDL2::SDL2)
velmorra_web_library(SDL2_ttf::SDL2_ttf "${VELMORRA_WEB_SDL2_TTF}" libSDL2_ttf.a INCLUDES SDL2
    LINKS SDL2::SDL2 velmorra_web_freetype)
velmorra_web_library(box2d::box2d "${VELMORRA_WEB_BOX2D}" libbox2d.a)
velmorra_web_library(pugixml::pugixml "${VELMORRA_WEB_PUGIXML}" libpugixml.a)
velmorra_web_library(velmorra_web_ogg "${VELMORRA_WEB_OGG}" libogg.a)
# libvorbis.a holds the file reader too.
velmorra_web_library(PkgConfig::VORBISFILE "${VELMORRA_WEB_VORBIS}" libvorbis.a LINKS velmorra_web_ogg)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${VELMORRA_WEB_NLOHMANN_JSON}/include")

# The game catches exceptions (a damaged record, a broken clip file); emscripten's default aborts on them.
target_compile_options(velmorra_options INTERFACE -fexceptions)
target_link_options(velmorra_options INTERFACE -fexceptions)

# emcc's optimising link runs its JavaScript tools under node, which needs the parser's folder.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${VELMORRA_WEB_NODE_PATH}")
# CMake knows no whole-archive link for emscripten; its linker takes the same flags as GNU ld.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The baker, for this machine: the same sources, configured without emscripten.
include(ExternalProject)
set(velmorra_host_tools "${CMAKE_BINARY_DIR}/host-tools")
set(VELMORRA_BAKE "${velmorra_host_tools}/velmorra-bake")
ExternalProject_Add(velmorra_host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${velmorra_host_tools}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVELMORRA_TESTS=OFF "-DVELMORRA_WERROR=${VELMORRA_WERROR}"
    BUILD_COMMAND "${CMAKE_COMMAND}" --build "${velmorra_host_tools}" --target velmorra-bake
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${VELMORRA_BAKE}")

# The link settings of the page's program: no library fetched by emcc, the assets packed into one .data
# file beside the .js and .wasm (the tables are compiled in), memory that grows with the game.
function(velmorra_web_program target)
    target_link_options(${target} PRIVATE
        -sUSE_SDL=0 -sUSE_SDL_IMAGE=0 -sUSE_SDL_TTF=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
        "SHELL:--preload-file ${VELMORRA_ASSET_OUT}@/assets" "SHELL:--exclude-file ${VELMORRA_ASSET_OUT}/tables/*")
    set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${VELMORRA_WEB_SITE}")
    add_dependencies(${target} velmorra_assets)
    # The packed assets are read at link time; relink when any of them changes.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VELMORRA_ASSET_OUT}/manifest.json")
endfunction()

# The web host, once it has sources: its own folder's CMake file, or a layer like the others and a
# program that runs it. The host's library is linked whole, since it holds the program's entry point.
function(velmorra_web_host)
    set(dir "${PROJECT_SOURCE_DIR}/src/host/web")
    if(EXISTS "${dir}/CMakeLists.txt")
        add_subdirectory("${dir}" "${CMAKE_BINARY_DIR}/host-web")
    else()
        velmorra_sources(sources DIRS src/host/web)
        if(NOT sources)
            return()
        endif()
        velmorra_library(velmorra_host_web DIRS src/host/web)
        target_link_libraries(velmorra_host_web PUBLIC velmorra_host_sdl velmorra_platform PRIVATE SDL2::SDL2)
        set(entry "${CMAKE_CURRENT_BINARY_DIR}/velmorra-web_entry.cpp")
        file(WRITE "${entry}" "")
        add_executable(velmorra-web "${entry}")
        target_link_libraries(velmorra-web PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,velmorra_host_web>"
            velmorra_host_sdl velmorra_game)
    endif()
    if(TARGET velmorra-web)
        velmorra_web_program(velmorra-web)
    endif()
endfunction()
