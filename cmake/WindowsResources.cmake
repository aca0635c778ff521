# Gives a Windows executable its icon, manifest and version information, from
# packaging/windows/ (see plet.rc.in there).
#
#   include(${PROJECT_SOURCE_DIR}/cmake/WindowsResources.cmake)
#   zadudeded_windows_resources(<target>)

set(ZADUDEDED_WINDOWS_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}/../packaging/windows")
cmake_path(NORMAL_PATH ZADUDEDED_WINDOWS_PACKAGING_DIR)

function(zadudeded_windows_resources target)
    # FILEVERSION and PRODUCTVERSION hold four numbers: the project version's, and 0 for each
    # part it leaves out.
    set(numbers "")
    foreach(part MAJOR MINOR PATCH TWEAK)
        if("${PROJECT_VERSION_${part}}" STREQUAL "")
            list(APPEND numbers 0)
        else()
            list(APPEND numbers ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    list(JOIN numbers ", " ZADUDEDED_VERSION_NUMBERS)
    set(resource_script "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
    configure_file("${ZADUDEDED_WINDOWS_PACKAGING_DIR}/plet.rc.in" "${resource_script}" @ONLY)
    target_sources(${target} PRIVATE "${resource_script}")
    # The compiled resources change with the files they embed, not only with the script.
    set_source_files_properties("${resource_script}" PROPERTIES OBJECT_DEPENDS
        "${ZADUDEDED_WINDOWS_PACKAGING_DIR}/plet.ico;${ZADUDEDED_WINDOWS_PACKAGING_DIR}/plet.manifest")
endfunction()
