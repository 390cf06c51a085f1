# Lays the game's assets out beside the programs: SVG art baked to PNG, clips, tables and sounds
# copied, the font copied so that the installed game needs no system font, and a manifest that tells
# every picture's size and registration point without decoding it. VELMORRA_ASSET_OUT is where the
# programs find them; the test fixtures (art/test, clips/test) are laid out apart, in
# VELMORRA_TEST_ASSET_OUT, so that they never ship.
set(VELMORRA_ASSET_OUT "${CMAKE_BINARY_DIR}/assets")
set(VELMORRA_TEST_ASSET_OUT "${CMAKE_BINARY_DIR}/assets-test")
set(VELMORRA_ASSET_SOURCE "${PROJECT_SOURCE_DIR}/assets")
set(VELMORRA_FONT "/usr/share/fonts/truetype/play/Play-Bold.ttf" CACHE FILEPATH "The game's font (Debian: fonts-play)")
if(NOT EXISTS "${VELMORRA_FONT}")
    message(FATAL_ERROR "The font ${VELMORRA_FONT} is missing: install the package fonts-play")
endif()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

if(EMSCRIPTEN)
    # Built for this machine by the web build's own rules (cmake/Web.cmake), which set VELMORRA_BAKE.
    set(velmorra_bake "${VELMORRA_BAKE}")
    set(velmorra_bake_depends "${VELMORRA_BAKE}")
else()
    add_executable(velmorra-bake
        tools/assets/main.cpp tools/assets/SvgPicture.cpp tools/assets/Manifest.cpp tools/assets/HalfPicture.cpp)
    # The half-size copies are made with the game's own picture reader, so that they hold its pixels.
    target_link_libraries(velmorra-bake PRIVATE velmorra_options velmorra_host_sdl SDL2::SDL2
        SDL2_image::SDL2_image pugixml::pugixml nlohmann_json::nlohmann_json)
    set(velmorra_bake "$<TARGET_FILE:velmorra-bake>")
    set(velmorra_bake_depends velmorra-bake)
endif()

# The source files of one kind below a folder of assets/, as paths relative to assets/.
function(velmorra_asset_files out pattern)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${VELMORRA_ASSET_SOURCE}" "${VELMORRA_ASSET_SOURCE}/${pattern}")
    foreach(skip IN LISTS ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "^${skip}/")
    endforeach()
    list(SORT found)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# velmorra_bake_assets(OUT dir BACKGROUNDS dir [SOFT regex] ART files... COPY files... SOUNDS files...)
# Bakes one asset tree into OUT (all paths relative to assets/) and appends its outputs to the
# variable `velmorra_baked`. Pictures below BACKGROUNDS are baked at their size, others at twice it and
# again at half that (X.half.png), which a screen showing them at their size reads instead.
# Backgrounds that SOFT matches, all soft gradients and haze with no sharp detail, are baked at half
# their size: drawn at twice it they look the same, and they hold and read a quarter of the pixels.
function(velmorra_bake_assets)
    cmake_parse_arguments(ARG "" "OUT;BACKGROUNDS;SOFT" "ART;CLIPS;COPY;SOUNDS" ${ARGN})
    set(work "${CMAKE_BINARY_DIR}/asset-bake/${ARG_OUT}")
    get_filename_component(out_name "${ARG_OUT}" NAME)
    set(inputs "font fonts/Play-Bold.ttf\n")
    set(outputs "${ARG_OUT}/fonts/Play-Bold.ttf")
    add_custom_command(OUTPUT "${ARG_OUT}/fonts/Play-Bold.ttf"
        COMMAND ${CMAKE_COMMAND} -E copy "${VELMORRA_FONT}" "${ARG_OUT}/fonts/Play-Bold.ttf"
        DEPENDS "${VELMORRA_FONT}" VERBATIM)

    foreach(svg IN LISTS ARG_ART)
        string(REGEX REPLACE "\\.svg$" "" stem "${svg}")
        set(scale 2)
        set(half "${stem}.half.png")
        set(halve COMMAND ${velmorra_bake} halve "${ARG_OUT}/${stem}.png" "${ARG_OUT}/${half}")
        set(half_output "${ARG_OUT}/${half}")
        if(svg MATCHES "^art/${ARG_BACKGROUNDS}/")
            set(scale 1)
            if(ARG_SOFT AND svg MATCHES "${ARG_SOFT}")
                set(scale 0.5)
            endif()
            set(half)
            set(halve)
            set(half_output)
        endif()
        add_custom_command(OUTPUT "${ARG_OUT}/${stem}.png" "${work}/${stem}.json" ${half_output}
            COMMAND ${velmorra_bake} picture "${VELMORRA_ASSET_SOURCE}/${svg}" "${work}/${stem}.json" "${stem}.png" ${scale} ${half}
            COMMAND ${RSVG_CONVERT} --zoom ${scale} --output "${ARG_OUT}/${stem}.png" "${VELMORRA_ASSET_SOURCE}/${svg}"
            ${halve}
            DEPENDS "${VELMORRA_ASSET_SOURCE}/${svg}" ${velmorra_bake_depends}
            COMMENT "Baking ${svg}" VERBATIM)
        list(APPEND outputs "${ARG_OUT}/${stem}.png" "${work}/${stem}.json" ${half_output})
        string(APPEND inputs "fragment ${work}/${stem}.json\n")
    endforeach()

    foreach(file IN LISTS ARG_CLIPS ARG_COPY ARG_SOUNDS)
        add_custom_command(OUTPUT "${ARG_OUT}/${file}"
            COMMAND ${CMAKE_COMMAND} -E copy "${VELMORRA_ASSET_SOURCE}/${file}" "${ARG_OUT}/${file}"
            DEPENDS "${VELMORRA_ASSET_SOURCE}/${file}" VERBATIM)
        list(APPEND outputs "${ARG_OUT}/${file}")
    endforeach()
    foreach(file IN LISTS ARG_CLIPS)
        string(APPEND inputs "clip ${file}\n")
    endforeach()
    foreach(file IN LISTS ARG_SOUNDS)
        string(APPEND inputs "sound ${file}\n")
    endforeach()

    file(CONFIGURE OUTPUT "${work}/manifest-inputs.txt" CONTENT "${inputs}")
    add_custom_command(OUTPUT "${ARG_OUT}/manifest.json"
        COMMAND ${velmorra_bake} manifest "${ARG_OUT}/manifest.json" "${work}/manifest-inputs.txt"
        DEPENDS ${outputs} "${work}/manifest-inputs.txt" ${velmorra_bake_depends}
        COMMENT "Writing the asset manifest of ${out_name}" VERBATIM)
    set(velmorra_baked ${velmorra_baked} ${outputs} "${ARG_OUT}/manifest.json" PARENT_SCOPE)
endfunction()

set(velmorra_baked)
velmorra_asset_files(game_art "art/*.svg" EXCLUDE art/test)
velmorra_asset_files(game_clips "clips/*.xml" EXCLUDE clips/test)
velmorra_asset_files(game_tables "tables/*.xml")
velmorra_asset_files(game_sounds "sounds/*.ogg")
# The sky and Mars tiles are gradients and soft cloud; the space tile's stars need every pixel.
velmorra_bake_assets(OUT "${VELMORRA_ASSET_OUT}" BACKGROUNDS bg SOFT "^art/bg/(Sky|Mars)[0-9]+_Img\\.svg$"
    ART ${game_art} CLIPS ${game_clips} COPY ${game_tables} SOUNDS ${game_sounds})
if(VELMORRA_TESTS)
    velmorra_asset_files(test_art "art/test/*.svg")
    velmorra_asset_files(test_clips "clips/test/*.xml")
    velmorra_bake_assets(OUT "${VELMORRA_TEST_ASSET_OUT}" BACKGROUNDS test/bg ART ${test_art} CLIPS ${test_clips})
endif()
add_custom_target(velmorra_assets ALL DEPENDS ${velmorra_baked})

# velmorra_embedded_source(FUNCTION ns::name OUT file.cpp FILES paths...) writes a source that holds
# the files' bytes behind a function of that name (see platform/assets/EmbeddedFiles.h).
function(velmorra_embedded_source)
    cmake_parse_arguments(ARG "" "FUNCTION;OUT" "FILES" ${ARGN})
    add_custom_command(OUTPUT "${ARG_OUT}"
        COMMAND ${CMAKE_COMMAND} "-DOUT=${ARG_OUT}" "-DFUNCTION=${ARG_FUNCTION}" "-DFILES=${ARG_FILES}"
            -P "${PROJECT_SOURCE_DIR}/tools/assets/embed.cmake"
        DEPENDS ${ARG_FILES} "${PROJECT_SOURCE_DIR}/tools/assets/embed.cmake"
        COMMENT "Embedding ${ARG_FUNCTION}" VERBATIM)
endfunction()

# The game's data tables are compiled into the program.
list(TRANSFORM game_tables PREPEND "${VELMORRA_ASSET_SOURCE}/" OUTPUT_VARIABLE table_paths)
velmorra_embedded_source(FUNCTION platform::embeddedTables FILES ${table_paths}
    OUT "${CMAKE_BINARY_DIR}/generated/EmbeddedTables.cpp")
target_sources(velmorra_platform PRIVATE "${CMAKE_BINARY_DIR}/generated/EmbeddedTables.cpp")

if(VELMORRA_TESTS)
    # The same mechanism over a fixture of its own, for the platform tests.
    file(GLOB embed_fixture CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/platform/assets/embedded/*")
    velmorra_embedded_source(FUNCTION assets_test::embeddedFixture FILES ${embed_fixture}
        OUT "${CMAKE_BINARY_DIR}/generated/EmbeddedFixture.cpp")
    add_library(velmorra_embedded_fixture STATIC "${CMAKE_BINARY_DIR}/generated/EmbeddedFixture.cpp")
    target_link_libraries(velmorra_embedded_fixture PUBLIC velmorra_platform)
    function(velmorra_link_asset_fixtures)
        if(TARGET velmorra_platform_tests)
            target_link_libraries(velmorra_platform_tests PRIVATE velmorra_embedded_fixture)
            target_compile_definitions(velmorra_platform_tests PRIVATE
                VELMORRA_TEST_ASSET_DIR="${VELMORRA_TEST_ASSET_OUT}")
        endif()
    endfunction()
    # A malformed picture fails its bake step, naming the file and the line.
    add_test(NAME velmorra_bake_names_a_broken_picture
        COMMAND velmorra-bake picture "${PROJECT_SOURCE_DIR}/tests/platform/assets/broken/Broken.svg"
            "${CMAKE_BINARY_DIR}/asset-bake/broken/Broken.json" broken/Broken.png 2)
    set_tests_properties(velmorra_bake_names_a_broken_picture PROPERTIES
        PASS_REGULAR_EXPRESSION "Broken\\.svg:[0-9]+: .*\\(picture \"Broken\"\\)")
    # The test programs are made after this file; link them once they exist.
    cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL velmorra_link_asset_fixtures)
endif()
