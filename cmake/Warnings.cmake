# Compiler settings shared by every target of the project.
add_library(velmorra_options INTERFACE)
target_compile_options(velmorra_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    # Payments depend on the last bit: no fused multiply-add, no fast-math.
    -ffp-contract=off -fno-fast-math)
if(VELMORRA_WERROR)
    target_compile_options(velmorra_options INTERFACE -Werror)
endif()
if(VELMORRA_SANITIZE)
    target_compile_options(velmorra_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(velmorra_options INTERFACE -fsanitize=address,undefined)
endif()
