# Language level, warnings, sanitizers and the tools that make builds quick.

option(ROLLGRAVE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ROLLGRAVE_FUZZ "Build the fuzz targets for libFuzzer, and everything they use with its coverage (clang only)" OFF)
option(ROLLGRAVE_UNITY "Compile each source folder as one unit" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises the first five inside its own std::string, std::vector and std::optional when it optimises; the
    # last takes a source file of a unity build for a header.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-subobject-linkage)
endif()

# The same seed must give the same game on every processor.
add_compile_options(-ffp-contract=off)

# At fixed addresses, a sanitized program need not relocate the descriptor of each of its globals as it starts, which
# took a third of the start of a test.
if(ROLLGRAVE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -fno-pie)
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# The libraries report their coverage to libFuzzer, which only the fuzz targets link (fuzz/CMakeLists.txt).
if(ROLLGRAVE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Paths relative to the checkout let all checkouts share one cache.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
