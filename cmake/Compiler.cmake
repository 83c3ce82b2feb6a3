# Flags shared by every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # The cache must see through the precompiled header and hit across checkouts in other folders.
    set(ccache_launcher "${CMAKE_COMMAND}" -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

add_library(nookwise_options INTERFACE)
target_compile_options(nookwise_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-unused-parameter -Wno-missing-field-initializers -Wno-gnu-zero-variadic-macro-arguments
    -ffp-contract=off
    -fno-fast-math
    # A timestamp in the precompiled header would make every compile that uses it uncacheable.
    "SHELL:-Xclang -fno-pch-timestamp")
target_compile_definitions(nookwise_options INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_DEPTH_ZERO_TO_ONE=0)

if(NOOKWISE_SANITIZE)
    target_compile_options(nookwise_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(nookwise_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_definitions(nookwise_options INTERFACE NOOKWISE_SANITIZED=1)
endif()

# Adds a static library made of every source below DIR, with the project's options and precompiled header.
function(nookwise_module NAME DIR)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${DIR}/*.cpp")
    add_library(${NAME} STATIC ${sources})
    target_include_directories(${NAME} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${NAME} PUBLIC nookwise_options)
    target_precompile_headers(${NAME} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch.h")
endfunction()
