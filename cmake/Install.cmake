# Installation and packaging. The game looks for its assets beside the program (bin/assets) and then in
# ../share/velmorra/assets, so these folder names are fixed rather than taken from the install-dir
# variables: an install, the tarball and the Debian package all run from any folder, needing nothing
# from the source tree. Only the game is installed; the play-test and bake tools and the test assets
# stay in the build.
set(VELMORRA_INSTALL_ASSETS "share/velmorra/assets")
set(VELMORRA_INSTALL_DOCS "share/doc/velmorra")
# Above this the package is too big to hand on; the install check below enforces it.
set(VELMORRA_INSTALL_LIMIT_MIB 20)

if(TARGET velmorra)
    install(TARGETS velmorra RUNTIME DESTINATION bin)
endif()
# The tables are compiled into the program; the copies beside the baked art are for the tools.
install(DIRECTORY "${VELMORRA_ASSET_OUT}/" DESTINATION "${VELMORRA_INSTALL_ASSETS}"
    PATTERN "tables" EXCLUDE)

install(FILES packaging/velmorra.desktop DESTINATION share/applications)
install(FILES assets/art/icon/velmorra-256.png DESTINATION share/icons/hicolor/256x256/apps RENAME velmorra.png)
install(FILES assets/art/icon/AppIconArt.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velmorra.svg)

install(FILES README.md docs/third-party.md packaging/Play-OFL-1.1.txt DESTINATION "${VELMORRA_INSTALL_DOCS}")
install(FILES assets/sounds/CREDITS.md DESTINATION "${VELMORRA_INSTALL_DOCS}" RENAME sound-credits.md)

# `cpack` in the build folder makes a tarball to unpack anywhere and a Debian package for /usr.
set(CPACK_PACKAGE_NAME velmorra)
set(CPACK_PACKAGE_VENDOR "Velmorra developers")
set(CPACK_PACKAGE_CONTACT "Velmorra developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D rocket game: build a rocket from parts and fly it to Mars")
set(CPACK_PACKAGE_DESCRIPTION
    "Build a rocket from parts, fly it by tilt and touch through the sky and space to Mars, and spend each flight's earnings on a better one.")
set(CPACK_PACKAGE_FILE_NAME "velmorra-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libbox2d2, libpugixml1v5, libvorbisfile3")
endif()
# A source package of the work tree, without builds or history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/\\.cache/")
include(CPack)

if(VELMORRA_TESTS AND TARGET velmorra)
    # Installs into the build, then runs the installed program from another folder and checks the
    # layout and the size. A sanitizer build is far bigger than what ships, so it skips the size.
    set(size_limit ${VELMORRA_INSTALL_LIMIT_MIB})
    if(VELMORRA_SANITIZE)
        set(size_limit 0)
    endif()
    add_test(NAME velmorra_install_runs_anywhere
        COMMAND ${CMAKE_COMMAND} "-DBUILD=${CMAKE_BINARY_DIR}" "-DPREFIX=${CMAKE_BINARY_DIR}/install-check"
            "-DASSETS=${VELMORRA_INSTALL_ASSETS}" "-DLIMIT_MIB=${size_limit}"
            -P "${PROJECT_SOURCE_DIR}/packaging/check-install.cmake")
endif()
