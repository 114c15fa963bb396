# What every target of the project compiles with.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_include_directories(common SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(common INTERFACE PkgConfig::COMMON)

# The generated messages. Their target also holds the precompiled header of every layer above the engine.
set(schema ${PROJECT_SOURCE_DIR}/src/protocol/Protocol.proto)
set(generated ${PROJECT_BINARY_DIR}/generated/protocol)
add_custom_command(
    OUTPUT ${generated}/Protocol.pb.cc ${generated}/Protocol.pb.h
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND protobuf::protoc --cpp_out=${generated} --proto_path=${PROJECT_SOURCE_DIR}/src/protocol ${schema}
    DEPENDS ${schema})
add_library(messages OBJECT ${generated}/Protocol.pb.cc)
target_link_libraries(messages PRIVATE common)
target_precompile_headers(messages PRIVATE cmake/Precompiled.h <protocol/Protocol.pb.h>)

# add_layer(NAME FOLDER [LIBRARIES ...]): every source file below FOLDER but its main.cpp. Layers are object
# libraries, because components register themselves with the template loader and nothing else refers to some of them.
function(add_layer name folder)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE common ${ARG_LIBRARIES})
    if(name STREQUAL "engine")
        target_precompile_headers(engine PRIVATE cmake/Precompiled.h)
        target_compile_options(engine PRIVATE -O2)  # journeys spend their time here, whatever the preset
    else()
        target_precompile_headers(${name} REUSE_FROM messages)
    endif()
endfunction()

# add_program(NAME FOLDER LAYER...): FOLDER/main.cpp and the layers.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(NOT main)
        return()
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM messages)
endfunction()
