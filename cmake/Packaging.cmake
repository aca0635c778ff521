# What `cmake --install` and `cpack` deliver.
#
# Data beside the program (ZADUDEDED_DATA_LOCATION=beside): the portable folder, packed as a
# tarball (a zip on Windows). It holds the program, its readme and the catalogue; on Linux also
# the icons and the script that adds the program to the user's applications menu (on Windows
# the icon is inside plet.exe). Nothing here is named like the user's own plet.ini or
# KQ<n>.mem, so unpacking or installing a new version over an old folder keeps them.
#
# Data in the user's folder (ZADUDEDED_DATA_LOCATION=user): a Debian package installed under
# /usr. The program and its documents live in /usr/lib/zadudeded, which the program finds
# through the /usr/bin/plet link; the desktop entry, icons and metainfo go where the desktop
# looks for them.

set(CPACK_PACKAGE_NAME "Zadudeded")
set(CPACK_PACKAGE_VERSION "${ZADUDEDED_VERSION_TEXT}")
set(CPACK_PACKAGE_VENDOR "Zadudeded")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Text snippets behind a grid of buttons")

if(ZADUDEDED_DATA_LOCATION STREQUAL "user" AND NOT WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
    return()
endif()

install(TARGETS plet RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/docs/plet.txt ${PROJECT_SOURCE_DIR}/docs/catalog.txt
        DESTINATION .)
if(NOT WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/zadudeded.svg
            DESTINATION icons)
    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/zadudeded-${size}.png
                DESTINATION icons)
    endforeach()
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/install-desktop-entry.sh DESTINATION .)
endif()

set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
if(WIN32)
    set(CPACK_PACKAGE_FILE_NAME "Zadudeded-${ZADUDEDED_VERSION_TEXT}-win64")
    set(CPACK_GENERATOR "ZIP")
else()
    set(CPACK_PACKAGE_FILE_NAME
        "Zadudeded-${ZADUDEDED_VERSION_TEXT}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
    set(CPACK_GENERATOR "TGZ")
endif()
include(CPack)
