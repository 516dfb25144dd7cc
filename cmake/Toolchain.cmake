# Language level, warnings, sanitizers, and the tools that make rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers that leave the other fields at their defaults are the house style for options.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-math-errno)
# The libraries ask for it; set everywhere, it keeps the precompiled headers valid for every target.
add_compile_options(-pthread)
# GCC 12 reports these inside its own standard library, depending on the optimisation level.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized> $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED BRASSWAKE_VERSION="${PROJECT_VERSION}")

if(BRASSWAKE_WERROR)
    add_compile_options(-Werror)
endif()

if(BRASSWAKE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(BRASSWAKE_COMPILER_CACHE ccache)
if(BRASSWAKE_COMPILER_CACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${BRASSWAKE_COMPILER_CACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(BRASSWAKE_MOLD mold)
if(BRASSWAKE_MOLD)
    if(CMAKE_CROSSCOMPILING)
        # A cross compiler looks for the linker under its target's prefix, but takes the plain name from a -B folder.
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
        file(CREATE_LINK ${BRASSWAKE_MOLD} ${CMAKE_BINARY_DIR}/linker/ld.mold SYMBOLIC)
        add_link_options(-B${CMAKE_BINARY_DIR}/linker)
    endif()
    add_link_options(-fuse-ld=mold)
endif()
