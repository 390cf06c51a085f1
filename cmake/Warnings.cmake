# Compiler settings shared by every target of the project.
add_library(velmorra_options INTERFACE)
target_compile_options(velmorra_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    # Payments depend on the last bit: no fused multiply-add, no fast-math.
    -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 reports overlapping copies inside the standard library's own string code when
    # short strings are concatenated; the reports are about its inlined internals, not our code.
    target_compile_options(velmorra_options INTERFACE -Wno-restrict)
endif()
if(VELMORRA_WERROR)
    target_compile_options(velmorra_options INTERFACE -Werror)
endif()
if(VELMORRA_SANITIZE)
    target_compile_options(velmorra_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(velmorra_options INTERFACE -fsanitize=address,undefined)
endif()
