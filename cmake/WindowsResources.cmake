# Gives a Windows executable its icon, manifest and version information, from
# packaging/windows/ (see plet.rc.in there).
#
#   include(${PROJECT_SOURCE_DIR}/cmake/WindowsResources.cmake)
#   zadudeded_windows_resources(<target>)

set(ZADUDEDED_WINDOWS_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}/../packaging/windows")
cmake_path(NORMAL_PATH ZADUDEDED_WINDOWS_PACKAGING_DIR)

function(zadudeded_windows_resources target)
    set(resource_script "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
    configure_file("${ZADUDEDED_WINDOWS_PACKAGING_DIR}/plet.rc.in" "${resource_script}" @ONLY)
    target_sources(${target} PRIVATE "${resource_script}")
    # The compiled resources change with the files they embed, not only with the script.
    set_source_files_properties("${resource_script}" PROPERTIES OBJECT_DEPENDS
        "${ZADUDEDED_WINDOWS_PACKAGING_DIR}/plet.ico;${ZADUDEDED_WINDOWS_PACKAGING_DIR}/plet.manifest")
endfunction()
