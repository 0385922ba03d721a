# How a folder becomes a target.

# Sets folders inside a layer's folder apart, for a target of their own: the layer's target leaves them out.
function(rollgrave_set_apart)
    foreach(folder IN LISTS ARGN)
        set_property(GLOBAL APPEND PROPERTY ROLLGRAVE_APART_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
endfunction()

# Adds every source below `folder` (a folder or a list of them) to `target`, except the `main.cpp` of a program and
# what lies in a folder set apart from it. Each folder is compiled as one unit, which is several times faster than
# file by file; so file-local names must differ within a folder.
function(rollgrave_sources target folder)
    set(sources "")
    set(own "")
    foreach(root IN LISTS folder)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/*.cpp)
        list(APPEND sources ${found})
        list(APPEND own ${CMAKE_CURRENT_SOURCE_DIR}/${root})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    get_property(apart GLOBAL PROPERTY ROLLGRAVE_APART_FOLDERS)
    foreach(other IN LISTS apart)
        if(NOT other IN_LIST own)
            file(RELATIVE_PATH other ${CMAKE_CURRENT_SOURCE_DIR} ${other})
            list(FILTER sources EXCLUDE REGEX "^${other}/")
        endif()
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        string(MAKE_C_IDENTIFIER "all_${group}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${ROLLGRAVE_UNITY} UNITY_BUILD_MODE GROUP)
endfunction()

# A static library of everything below `folder` (a folder or a list of them), linked to the remaining arguments.
function(rollgrave_library target folder)
    add_library(${target} STATIC)
    rollgrave_sources(${target} "${folder}")
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
