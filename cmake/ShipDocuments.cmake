# Puts the user documents beside an executable after each build: docs/plet.txt as the readme
# the Help menu looks for (the executable's file name cut before its first ".", plus ".txt")
# and docs/catalog.txt as catalog.txt.
#
#   include(${PROJECT_SOURCE_DIR}/cmake/ShipDocuments.cmake)
#   zadudeded_ship_documents(<target>)
#
# The copy itself runs this same file in script mode, because the readme name is known only
# once the executable's file name is.

if(CMAKE_SCRIPT_MODE_FILE)
    get_filename_component(directory "${EXECUTABLE}" DIRECTORY)
    get_filename_component(name "${EXECUTABLE}" NAME)
    string(FIND "${name}" "." first_dot)
    if(NOT first_dot EQUAL -1)
        string(SUBSTRING "${name}" 0 ${first_dot} name)
    endif()
    file(COPY_FILE "${DOCUMENTS}/plet.txt" "${directory}/${name}.txt" ONLY_IF_DIFFERENT)
    file(COPY_FILE "${DOCUMENTS}/catalog.txt" "${directory}/catalog.txt" ONLY_IF_DIFFERENT)
    return()
endif()

set(ZADUDEDED_SHIP_DOCUMENTS_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
set(ZADUDEDED_DOCUMENTS_DIR "${CMAKE_CURRENT_LIST_DIR}/../docs")

function(zadudeded_ship_documents target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}>
                -DDOCUMENTS=${ZADUDEDED_DOCUMENTS_DIR} -P ${ZADUDEDED_SHIP_DOCUMENTS_SCRIPT}
        COMMENT "Shipping the user documents beside ${target}"
        VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                 ${ZADUDEDED_DOCUMENTS_DIR}/plet.txt ${ZADUDEDED_DOCUMENTS_DIR}/catalog.txt)
endfunction()
