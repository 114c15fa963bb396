find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)

# A held target (Layers.cmake) compiles without the system's folders of headers, which hold every library installed.
# In their place it sees the standard library: the C++ one and the compiler's own headers, which stay where they are,
# and the C library with the kernel's interface, whose headers the folder system/standard links one by one (those of
# libc6-dev and linux-libc-dev). A library's headers it finds only where it links that library: in the library's own
# folders, and in system/NAME, which links those of its HEADERS that lie in the system's folders.
set(SYSTEM_HEADERS ${PROJECT_BINARY_DIR}/system)
set(SYSTEM_ROOTS)            # the system's folders, which a held target does not search
set(STANDARD_CXX_FOLDERS)    # the C++ standard library's
set(COMPILER_HEADERS)        # the compiler's own, which it always searches
foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(folder MATCHES "/c\\+\\+/")
        list(APPEND STANDARD_CXX_FOLDERS ${folder})
    elseif(EXISTS ${folder}/stddef.h AND folder MATCHES "/clang/")
        list(APPEND COMPILER_HEADERS ${folder})
    else()
        list(APPEND SYSTEM_ROOTS ${folder})
    endif()
endforeach()

# glob_headers(OUT ROOTS pattern...): "header|path" for each header below the ROOTS that a pattern matches, with the
# header as an include spells it.
function(glob_headers out roots)
    set(found)
    foreach(root ${roots})
        foreach(pattern ${ARGN})
            if(pattern MATCHES "/")
                file(GLOB_RECURSE headers LIST_DIRECTORIES false RELATIVE ${root} ${root}/${pattern})
            else()
                file(GLOB headers LIST_DIRECTORIES false RELATIVE ${root} ${root}/${pattern})
            endif()
            foreach(header ${headers})
                list(APPEND found "${header}|${root}/${header}")
            endforeach()
        endforeach()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# link_system_headers(FOLDER pattern... | FILES path...): links into FOLDER each header of the system's folders that
# matches a pattern (or each of those paths), under the name by which an include spells it.
function(link_system_headers folder)
    cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
    glob_headers(links "${SYSTEM_ROOTS}" ${ARG_UNPARSED_ARGUMENTS})
    list(SORT SYSTEM_ROOTS ORDER DESCENDING)  # /usr/include/x86_64-linux-gnu before /usr/include
    foreach(path ${ARG_FILES})
        foreach(root ${SYSTEM_ROOTS})
            if(path MATCHES "^${root}/(.+)$" AND NOT IS_DIRECTORY ${path})
                list(APPEND links "${CMAKE_MATCH_1}|${path}")
                break()
            endif()
        endforeach()
    endforeach()
    foreach(link ${links})
        string(REPLACE "|" ";" link ${link})
        list(GET link 0 header)
        list(GET link 1 path)
        cmake_path(GET header PARENT_PATH parent)
        file(MAKE_DIRECTORY ${folder}/${parent})
        file(CREATE_LINK ${path} ${folder}/${header} SYMBOLIC)
    endforeach()
endfunction()

execute_process(COMMAND dpkg-query --listfiles libc6-dev linux-libc-dev OUTPUT_VARIABLE owned RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The headers of the C library are not known: install libc6-dev and linux-libc-dev.")
endif()
string(REGEX MATCHALL "[^\n]+" owned "${owned}")
file(REMOVE_RECURSE ${SYSTEM_HEADERS}/standard)
link_system_headers(${SYSTEM_HEADERS}/standard FILES ${owned})

# third_party(NAME [MODULES pkg-config-module...] [USES NAME...] HEADERS pattern...): the library lib::NAME. Only a
# target that links it, itself or through the public side of a target that it links, finds its headers: those of its
# modules' folders, and the HEADERS of the system's folders. In every other target the HEADERS, wherever they lie, are
# headers that stop the compiler and name the library (see forbid_headers in Layers.cmake). A pattern is a path as it
# is spelled in an include, with * for any part of it.
function(third_party name)
    cmake_parse_arguments(ARG "" "" "MODULES;USES;HEADERS" ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
    set(roots ${SYSTEM_ROOTS})
    set(folders)
    if(ARG_MODULES)
        pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARG_MODULES})
        target_link_libraries(lib::${name} INTERFACE PkgConfig::${name})
        set(folders ${${name}_INCLUDE_DIRS})
        list(REMOVE_ITEM folders ${SYSTEM_ROOTS})
        list(APPEND roots ${folders})
    endif()
    list(TRANSFORM ARG_USES PREPEND lib::)
    target_link_libraries(lib::${name} INTERFACE ${ARG_USES})

    set(allowed ${SYSTEM_HEADERS}/${name})
    file(REMOVE_RECURSE ${allowed})
    link_system_headers(${allowed} ${ARG_HEADERS})
    if(EXISTS ${allowed})
        target_include_directories(lib::${name} SYSTEM INTERFACE ${allowed})
        list(APPEND folders ${allowed})
    endif()

    glob_headers(stubs "${roots}" ${ARG_HEADERS})
    foreach(stub ${stubs})
        string(REGEX REPLACE "\\|.*" "" header ${stub})
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/forbidden/${name}/${header} @ONLY
             CONTENT "#error \"<${header}> belongs to ${name}, which this target does not link (CMakeLists.txt)\"\n")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY THIRD_PARTY ${name})
    set_property(TARGET lib::${name} PROPERTY FORBIDDEN_HEADERS ${ARG_HEADERS})
    set_property(TARGET lib::${name} PROPERTY HEADER_FOLDERS ${folders})
endfunction()

# Every target links these (common, in Layers.cmake).
third_party(fmt MODULES fmt HEADERS fmt/*)
third_party(glm HEADERS glm/*)

# The others go where they are named.
third_party(protobuf MODULES protobuf HEADERS google/protobuf/*)
third_party(sqlite MODULES sqlite3 HEADERS sqlite3.h sqlite3ext.h)
third_party(zip MODULES libzip HEADERS zip.h zipconf.h)
third_party(openssl MODULES openssl HEADERS openssl/*)
third_party(zlib MODULES zlib HEADERS zlib.h zconf.h)
third_party(pugixml MODULES pugixml HEADERS pugixml.hpp pugiconfig.hpp)
third_party(json MODULES nlohmann_json HEADERS nlohmann/*)
third_party(stb MODULES stb HEADERS stb_*.h)
third_party(cli MODULES CLI11 HEADERS CLI/*)
third_party(x11 MODULES x11 HEADERS X11/*)  # what SDL leaves untold of a window (engine/X11.h)
third_party(sdl MODULES sdl2 USES x11 HEADERS SDL*.h SDL2/*)
third_party(gles MODULES glesv2 HEADERS GLES2/* GLES3/* EGL/* KHR/*)
third_party(pango MODULES pangocairo fontconfig HEADERS pango/* cairo*.h fontconfig/* hb*.h glib.h)
third_party(icu MODULES icu-uc icu-i18n HEADERS unicode/*)
third_party(openal MODULES openal HEADERS AL/*)
third_party(curl MODULES libcurl HEADERS curl/*)
third_party(rsvg MODULES librsvg-2.0 HEADERS librsvg/*)
third_party(asio HEADERS asio.hpp asio/*)
third_party(brotli HEADERS brotli/*)  # only for the headers of httplib
third_party(httplib MODULES cpp-httplib USES openssl zlib brotli HEADERS httplib.h)
