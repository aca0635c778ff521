# The Debian package (`cpack -G DEB` in a build with ZADUDEDED_DATA_LOCATION=user), included by
# Packaging.cmake. Paths below are under the package's prefix, /usr.

set(ZADUDEDED_PROGRAM_DIR lib/zadudeded)
set(ZADUDEDED_DEB_DOC_DIR share/doc/zadudeded)
set(ZADUDEDED_LINUX_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/linux)

install(TARGETS plet RUNTIME DESTINATION ${ZADUDEDED_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/plet.txt ${PROJECT_SOURCE_DIR}/docs/catalog.txt
        DESTINATION ${ZADUDEDED_PROGRAM_DIR})

# /usr/bin/plet is a relative link, so the package works wherever its root is unpacked.
file(CREATE_LINK ../${ZADUDEDED_PROGRAM_DIR}/plet ${CMAKE_CURRENT_BINARY_DIR}/plet-link SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/plet-link DESTINATION bin RENAME plet)

install(FILES ${ZADUDEDED_LINUX_PACKAGING}/zadudeded.desktop DESTINATION share/applications)
install(FILES ${ZADUDEDED_LINUX_PACKAGING}/zadudeded.metainfo.xml DESTINATION share/metainfo
        RENAME org.example.zd.zadudeded.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/zadudeded.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/zadudeded-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME zadudeded.png)
endforeach()

# Debian wants the changelog and the manual page compressed at most, without a time stamp in
# the gzip header.
find_program(ZADUDEDED_GZIP gzip REQUIRED)
foreach(document changelog plet.1)
    execute_process(COMMAND ${ZADUDEDED_GZIP} -9 -n -c ${ZADUDEDED_LINUX_PACKAGING}/${document}
                    OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${document}.gz
                    COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${ZADUDEDED_LINUX_PACKAGING}/${document})
endforeach()
install(FILES ${ZADUDEDED_LINUX_PACKAGING}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${ZADUDEDED_DEB_DOC_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/plet.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME zadudeded)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION "${ZADUDEDED_VERSION_TEXT}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorl <quorl@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zd.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zadudeded keeps the pieces of text you type again and again behind a grid
of labelled buttons: fifteen to a group, fifty groups, one to four groups
on screen. A left press puts a button's text on the clipboard; a right
press edits it. A Text menu sorts, wraps and re-cases the clipboard's text.
.
The snippets are kept in the user's data folder, ~/.local/share/zadudeded.")
include(CPack)
