# Lays out the page beside the built program: the page, its manifest and icons, and the service
# worker, whose version is the digest of every other file, so that any change makes a new one.
#   cmake -DSITE=dir -DPAGE=dir -DICON=file.svg -DRSVG=rsvg-convert -P site.cmake
foreach(required SITE PAGE ICON RSVG)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "site.cmake needs -D${required}=...")
    endif()
endforeach()

file(COPY "${PAGE}/index.html" "${PAGE}/manifest.webmanifest" DESTINATION "${SITE}")
file(MAKE_DIRECTORY "${SITE}/icons")
file(COPY_FILE "${ICON}" "${SITE}/icons/velmorra.svg" ONLY_IF_DIFFERENT)
foreach(size 192 512)
    execute_process(COMMAND "${RSVG}" --width ${size} --height ${size} --output "${SITE}/icons/velmorra-${size}.png"
                            "${ICON}" RESULT_VARIABLE drawn)
    if(NOT drawn EQUAL 0)
        message(FATAL_ERROR "cannot draw the ${size} px icon from ${ICON}")
    endif()
endforeach()

set(files index.html manifest.webmanifest velmorra-web.js velmorra-web.wasm velmorra-web.data
    icons/velmorra.svg icons/velmorra-192.png icons/velmorra-512.png)
set(digests "")
set(listed "'./'")
foreach(name IN LISTS files)
    if(NOT EXISTS "${SITE}/${name}")
        message(FATAL_ERROR "the page needs ${SITE}/${name}")
    endif()
    file(SHA256 "${SITE}/${name}" digest)
    string(APPEND digests "${name} ${digest}\n")
    string(APPEND listed ", './${name}'")
endforeach()
string(SHA256 VELMORRA_SITE_VERSION "${digests}")
string(SUBSTRING "${VELMORRA_SITE_VERSION}" 0 16 VELMORRA_SITE_VERSION)
set(VELMORRA_SITE_FILES "${listed}")
configure_file("${PAGE}/sw.js.in" "${SITE}/sw.js" @ONLY)
