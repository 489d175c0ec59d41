if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Pimbo Dolls needs clang 19 or later: g++ 12 frees temporaries inside co_await expressions twice. "
        "Run ./play, or tools/setup and then `cmake --preset release`.")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The precompiled headers are built with this same list, so every code-generation flag belongs here.
set(PIMBO_FLAGS -std=c++20 -pthread -gline-tables-only -fdebug-compilation-dir=.
    -Wall -Wextra -Wimplicit-fallthrough -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold)

set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
if(PIMBO_CHECK)
    list(APPEND PIMBO_FLAGS -O0 -Werror -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers})
elseif(PIMBO_SOAK)
    list(APPEND PIMBO_FLAGS -O1 -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers})
else()
    list(APPEND PIMBO_FLAGS -O2 -DNDEBUG)
endif()
add_compile_options(${PIMBO_FLAGS})

# Checkouts share one cache wherever they lie, as long as no compile definition holds an absolute path.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
