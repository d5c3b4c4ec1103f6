# Compiler settings shared by every target of the project.
#
# -Wno-invalid-offsetof: reflection records the byte position of members of polymorphic classes, which GCC and
#   Clang support as an extension.
# -Wno-unused-parameter: engine hooks and event handlers take parameters that many overrides do not read.
# -fno-strict-aliasing is not used: the engine never reads an object through a pointer of another type.
add_library(trelk_options INTERFACE)
target_compile_options(trelk_options INTERFACE
    -Wall -Wextra -Werror
    -Wno-invalid-offsetof
    -Wno-unused-parameter
    -Wno-missing-field-initializers
)
if(TRELK_SANITIZE)
    target_compile_options(trelk_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    target_link_options(trelk_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzzers (fuzz/) need clang's libFuzzer; every unit is built with its coverage instrumentation then.
if(TRELK_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TRELK_BUILD_FUZZ needs clang (configure with CXX=clang++)")
    endif()
    target_compile_options(trelk_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# trelk_module(NAME SOURCES... DEPENDS ...): one engine or game module as a static library with Public/ headers.
function(trelk_engine_module name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
    target_link_libraries(${name} PUBLIC trelk_options ${ARG_DEPENDS})
endfunction()
