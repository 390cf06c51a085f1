# Lays the game's assets out beside the programs: SVG art baked to PNG, clips, tables and sounds
# copied. VELMORRA_ASSET_OUT is where the programs and tests find them.
set(VELMORRA_ASSET_OUT "${CMAKE_BINARY_DIR}/assets")
add_custom_target(velmorra_assets ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VELMORRA_ASSET_OUT}")
