# pelidor_add_library(<name> FOLDER <folder below Pelidor/> [SUBFOLDERS <folder>...]
#                     [LINKS <target>...])
#
# One Pelidor role: a static library of the .cpp and .h files directly in Pelidor/<folder> and
# in each of its SUBFOLDERS (an interface library when they hold headers only), linked PUBLIC
# to LINKS. A subfolder that is a role of its own is not listed here.
# Its include root is a folder of its own in the build tree that holds only
# <folder> -> Pelidor/<folder>, so `#include "<folder>/X.h"` and "<folder>/<subfolder>/X.h" work
# in the role itself and in whatever links it, and nowhere else: a role sees only its own
# headers and those of its links.
function(pelidor_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SUBFOLDERS;LINKS")
    if(NOT arg_FOLDER)
        message(FATAL_ERROR "pelidor_add_library(${name}): FOLDER is required")
    endif()
    set(folder ${PROJECT_SOURCE_DIR}/Pelidor/${arg_FOLDER})
    set(sources)
    set(headers)
    set(directories ${folder})
    foreach(subfolder ${arg_SUBFOLDERS})
        if(NOT IS_DIRECTORY ${folder}/${subfolder})
            message(FATAL_ERROR
                "pelidor_add_library(${name}): no folder ${arg_FOLDER}/${subfolder}")
        endif()
        list(APPEND directories ${folder}/${subfolder})
    endforeach()
    foreach(directory ${directories})
        file(GLOB part_sources CONFIGURE_DEPENDS ${directory}/*.cpp)
        file(GLOB part_headers CONFIGURE_DEPENDS ${directory}/*.h)
        list(APPEND sources ${part_sources})
        list(APPEND headers ${part_headers})
    endforeach()

    set(root ${PROJECT_BINARY_DIR}/include-roots/${name})
    set(link ${root}/${arg_FOLDER})
    get_filename_component(link_parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(REMOVE ${link})
    file(CREATE_LINK ${folder} ${link} SYMBOLIC)

    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC ${root})
        target_link_libraries(${name} PUBLIC ${arg_LINKS})
        pelidor_warnings(${name})
    else()
        add_library(${name} INTERFACE ${headers})
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE ${arg_LINKS})
    endif()
endfunction()
