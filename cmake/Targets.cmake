# How a folder becomes a target.

# Adds every source below `folder` to `target`, except the `main.cpp` of a program. Each folder is compiled as one
# unit, which is several times faster than file by file; so file-local names must differ within a folder.
function(rollgrave_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        string(MAKE_C_IDENTIFIER "all_${group}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${ROLLGRAVE_UNITY} UNITY_BUILD_MODE GROUP)
endfunction()

# A static library of everything below `folder`, linked to the remaining arguments.
function(rollgrave_library target folder)
    add_library(${target} STATIC)
    rollgrave_sources(${target} ${folder})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
