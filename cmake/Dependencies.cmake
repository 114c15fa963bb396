find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)

# third_party(NAME [MODULES pkg-config-module...] [USES NAME...] HEADERS pattern...): the library lib::NAME. Only a
# target that links it, itself or through the public side of a target that it links, may include its HEADERS: every
# other target finds in their place a header that stops the compiler (see forbid_headers in Layers.cmake). A pattern
# is a path as it is spelled in an include, with * for any part of it.
function(third_party name)
    cmake_parse_arguments(ARG "" "" "MODULES;USES;HEADERS" ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
    set(roots ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(ARG_MODULES)
        pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARG_MODULES})
        target_link_libraries(lib::${name} INTERFACE PkgConfig::${name})
        list(APPEND roots ${${name}_INCLUDE_DIRS})
    endif()
    list(TRANSFORM ARG_USES PREPEND lib::)
    target_link_libraries(lib::${name} INTERFACE ${ARG_USES})

    set(forbidden ${PROJECT_BINARY_DIR}/forbidden/${name})
    foreach(pattern ${ARG_HEADERS})
        foreach(root ${roots})
            if(pattern MATCHES "/")
                file(GLOB_RECURSE headers LIST_DIRECTORIES false RELATIVE ${root} ${root}/${pattern})
            else()
                file(GLOB headers LIST_DIRECTORIES false RELATIVE ${root} ${root}/${pattern})
            endif()
            foreach(header ${headers})
                file(CONFIGURE OUTPUT ${forbidden}/${header} @ONLY
                     CONTENT "#error \"<${header}> belongs to ${name}, which this target does not link (CMakeLists.txt)\"\n")
            endforeach()
        endforeach()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY THIRD_PARTY ${name})
    set_property(TARGET lib::${name} PROPERTY FORBIDDEN_HEADERS ${ARG_HEADERS})
endfunction()

# Every target may use these.
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)  # glm, too, has only headers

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
third_party(sdl MODULES sdl2 HEADERS SDL*.h)
third_party(gles MODULES glesv2 HEADERS GLES2/* GLES3/* EGL/* KHR/*)
third_party(pango MODULES pangocairo fontconfig HEADERS pango/* cairo*.h fontconfig/* hb*.h glib.h)
third_party(icu MODULES icu-uc icu-i18n HEADERS unicode/*)
third_party(openal MODULES openal HEADERS AL/*)
third_party(curl MODULES libcurl HEADERS curl/*)
third_party(rsvg MODULES librsvg-2.0 HEADERS librsvg/*)
third_party(asio HEADERS asio.hpp asio/*)
third_party(httplib MODULES cpp-httplib USES openssl zlib HEADERS httplib.h)
