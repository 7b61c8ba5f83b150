# Compiler settings, and the two kinds of target that the project is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Contraction is off so that the same seed gives the same battle on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these inside the standard library's own strings and containers.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds -fpch-preprocess)
endif()

option(PLINTHFALL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PLINTHFALL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Built into every program, so that a run started by hand behaves as one under the tests.
    set(SANITIZER_DEFAULTS ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
endif()

option(PLINTHFALL_FUZZ "Build only the fuzzers of the text readers, with clang's libFuzzer" OFF)
if(PLINTHFALL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A library of every source below FOLDERS, except the programs' main files.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATELY" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATELY})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A program of the main.cpp in FOLDERS.
function(add_program name)
    cmake_parse_arguments(PROGRAM "" FOLDERS USES ${ARGN})
    add_executable(${name} ${PROGRAM_FOLDERS}/main.cpp ${SANITIZER_DEFAULTS})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} resources)
endfunction()
