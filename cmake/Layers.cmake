# The build holds the layers. A layer sees the headers of its own folder and of the targets that it uses, nothing
# else of the project, the standard library, and the headers of a third-party library only where it links it
# (Dependencies.cmake).

# What every target of the project compiles with.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE lib::fmt lib::glm)

# layer_root(NAME FOLDER): a folder that holds FOLDER alone, under the name by which includes spell it (src/ui as ui,
# tools/drive as tools/drive). Whoever sees that folder sees no other of the project.
function(layer_root name folder)
    if(folder MATCHES "^src/(.+)$")
        set(spelled ${CMAKE_MATCH_1})
        set(root ${PROJECT_BINARY_DIR}/layers/${name}/src)  # src in the path, for the header filter of clang-tidy
    else()
        set(spelled ${folder})
        set(root ${PROJECT_BINARY_DIR}/layers/${name})
    endif()
    cmake_path(GET spelled PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${spelled} SYMBOLIC)
    set_property(GLOBAL PROPERTY ROOT_OF_${name} ${root})
    set_property(GLOBAL PROPERTY SPELLED_${name} ${spelled})
endfunction()

# The generated messages. Their target also holds the precompiled header of every layer above the engine, which
# leaves them out: only the files that include protocol/ compile again when the schema changes.
set(schema ${PROJECT_SOURCE_DIR}/src/protocol/Protocol.proto)
set(generated ${PROJECT_BINARY_DIR}/generated/protocol)
add_custom_command(
    OUTPUT ${generated}/Protocol.pb.cc ${generated}/Protocol.pb.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND protobuf::protoc --cpp_out=${generated} --proto_path=${PROJECT_SOURCE_DIR}/src/protocol ${schema}
    DEPENDS ${schema})
add_library(messages OBJECT ${generated}/Protocol.pb.cc)
target_include_directories(messages SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(messages PUBLIC common lib::protobuf)
target_precompile_headers(messages PRIVATE cmake/Precompiled.h)
set_property(GLOBAL PROPERTY SPELLED_messages protocol)
set_property(GLOBAL APPEND PROPERTY HELD_TARGETS messages)

# add_layer(NAME FOLDER [USES target...] [LIBRARIES lib::name...]): every source file below FOLDER but its main.cpp.
# It sees the headers of what it USES, and of what those use in turn. Layers are object libraries, because components
# register themselves with the template loader and nothing else refers to some of them; so a program links every
# layer that it holds, since an object library's objects go only to the targets that name it.
function(add_layer name folder)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    layer_root(${name} ${folder})
    get_property(root GLOBAL PROPERTY ROOT_OF_${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE common ${ARG_USES})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC common ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    set_property(TARGET ${name} PROPERTY FOLDER_HELD ${folder})
    set_property(GLOBAL APPEND PROPERTY HELD_TARGETS ${name})
    if(name STREQUAL "engine")
        target_precompile_headers(engine PRIVATE cmake/Precompiled.h)
        target_compile_options(engine PRIVATE -O2)  # journeys spend their time here, whatever the preset
    else()
        target_precompile_headers(${name} REUSE_FROM messages)
    endif()
endfunction()

# add_row(NAME LAYER... [USES target...]): layers that may include each other's headers, over what they use. Each of
# them uses the row.
function(add_row name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_library(${name} INTERFACE)
    foreach(layer ${ARG_UNPARSED_ARGUMENTS})
        get_property(root GLOBAL PROPERTY ROOT_OF_${layer})
        get_property(spelled GLOBAL PROPERTY SPELLED_${layer})
        target_include_directories(${name} INTERFACE ${root})
        set_property(GLOBAL APPEND PROPERTY SPELLED_${name} ${spelled})
    endforeach()
    target_link_libraries(${name} INTERFACE ${ARG_USES})
endfunction()

# add_program(NAME FOLDER target...): FOLDER/main.cpp, the layers and the libraries.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(NOT main)
        return()
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM messages)
    cmake_path(RELATIVE_PATH main BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE held)
    set_property(TARGET ${name} PROPERTY FOLDER_HELD ${held})
    set_property(GLOBAL APPEND PROPERTY HELD_TARGETS ${name})
endfunction()

# compile_as(TARGET LAYER): TARGET's sources see what the files of LAYER see, and no more.
function(compile_as target layer)
    get_target_property(uses ${layer} LINK_LIBRARIES)
    get_property(root GLOBAL PROPERTY ROOT_OF_${layer})
    target_include_directories(${target} PRIVATE ${root})
    target_link_libraries(${target} PRIVATE ${uses})
    set_property(GLOBAL APPEND PROPERTY HELD_TARGETS ${target})
endfunction()

# visible_targets(TARGET OUT): the targets whose headers TARGET sees: those it links, and what they link publicly.
function(visible_targets target out)
    set(seen)
    get_target_property(pending ${target} LINK_LIBRARIES)
    while(pending)
        list(POP_FRONT pending item)
        if(NOT TARGET ${item} OR item IN_LIST seen)
            continue()  # a file or a private link ($<LINK_ONLY:...>)
        endif()
        list(APPEND seen ${item})
        get_target_property(public ${item} INTERFACE_LINK_LIBRARIES)
        if(public)
            list(APPEND pending ${public})
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Once every target is known: each held target searches the standard library and the folders of the libraries that
# it sees, and none of the system's; in place of the headers of each library that it doesn't see, it finds one that
# stops the compiler. And scripts/check-layers learns what each folder may include, for the files that the build
# doesn't see in their own layer (a header that only a higher layer includes, a path through "..").
function(forbid_headers)
    get_property(targets GLOBAL PROPERTY HELD_TARGETS)
    get_property(libraries GLOBAL PROPERTY THIRD_PARTY)
    set(rules "")
    foreach(target ${targets})
        visible_targets(${target} seen)
        get_property(folders GLOBAL PROPERTY SPELLED_${target})
        set(patterns)
        set(searched ${STANDARD_CXX_FOLDERS} ${COMPILER_HEADERS} ${SYSTEM_HEADERS}/standard)
        foreach(item ${seen})
            get_property(spelled GLOBAL PROPERTY SPELLED_${item})
            list(APPEND folders ${spelled})
        endforeach()
        foreach(library ${libraries})
            if(lib::${library} IN_LIST seen)
                get_target_property(held_headers lib::${library} HEADER_FOLDERS)
                list(APPEND searched ${held_headers})
            else()
                target_include_directories(${target} BEFORE PRIVATE ${PROJECT_BINARY_DIR}/forbidden/${library})
                get_target_property(headers lib::${library} FORBIDDEN_HEADERS)
                list(APPEND patterns ${headers})
            endif()
        endforeach()
        # Options, as CMake would drop include folders that are the compiler's own.
        set(standard -nostdlibinc)
        foreach(folder ${STANDARD_CXX_FOLDERS})
            list(APPEND standard "SHELL:-isystem ${folder}")
        endforeach()
        target_compile_options(${target} PRIVATE ${standard} "SHELL:-idirafter ${SYSTEM_HEADERS}/standard")
        get_target_property(held ${target} FOLDER_HELD)
        if(held)
            list(REMOVE_DUPLICATES folders)
            list(REMOVE_DUPLICATES searched)
            list(JOIN folders " " folders)
            list(JOIN patterns " " patterns)
            list(JOIN searched " " searched)
            string(APPEND rules "${held}|${folders}|${patterns}|${searched}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers/rules CONTENT "${rules}" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL forbid_headers)
