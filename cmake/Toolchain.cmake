if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Build with Clang (use a preset): GCC 12 destroys temporaries of a co_await expression twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Scores and prices depend on exact float steps, hence no contraction.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_options(-Wno-deprecated-declarations)  # the standard library of Debian 12 trips over its own stable_sort
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-pthread -fuse-ld=mold)

# An optimised build, as the package's, is hardened as Debian's are; the sanitizers' builds check more than this.
if(CMAKE_CXX_FLAGS MATCHES "-O[1-3s]" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_compile_options(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# The paths that the objects carry are written from the top of the clone, so that a clone in another folder compiles
# the same objects, and finds those of the first in the compiler cache (cmake/compile).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile ${PROJECT_SOURCE_DIR})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
