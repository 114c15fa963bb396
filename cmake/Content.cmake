# Turns content/ into the built-in resources and the files of the content server, one packer step at a time.
add_custom_target(content ALL)

# add_pack_step(NAME INPUTS glob... [AFTER step...]): runs "tasselkin-pack NAME" whenever one of its inputs, content
# or code, has changed. Relinking the packer alone repeats nothing.
function(add_pack_step name)
    cmake_parse_arguments(ARG "" "" "INPUTS;AFTER" ${ARGN})
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARG_INPUTS})
    set(stamps ${PROJECT_BINARY_DIR}/packed)
    file(CONFIGURE OUTPUT ${stamps}/${name}.inputs CONTENT "${inputs}" @ONLY)  # so that removing a file counts too
    list(TRANSFORM ARG_AFTER PREPEND ${stamps}/)
    add_custom_command(
        OUTPUT ${stamps}/${name}
        COMMAND tasselkin-pack ${name} --content ${PROJECT_SOURCE_DIR}/content --out ${PROJECT_BINARY_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/${name}
        DEPENDS ${inputs} ${stamps}/${name}.inputs ${ARG_AFTER}
        COMMENT "Packing ${name}")
    target_sources(content PRIVATE ${stamps}/${name})
    set_property(TARGET content APPEND PROPERTY STEPS ${name})
endfunction()

# The bundles are made from what the other steps have packed, so that step is added when all of them are known.
function(add_bundle_step)
    get_property(steps TARGET content PROPERTY STEPS)
    add_pack_step(bundles INPUTS tools/pack/BundleStep.cpp src/assets/* src/foundation/Deployment.cpp AFTER ${steps})
endfunction()
cmake_language(DEFER CALL add_bundle_step)

add_pack_step(art INPUTS content/art/* content/ui/parts/Palette.xml tools/pack/art/* src/engine/graphics/SpriteSheet.*)
set_source_files_properties(tools/pack/art/ColorGrid.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

add_pack_step(sounds INPUTS content/sounds/*.notes tools/pack/sound/*)
set_source_files_properties(tools/pack/sound/Synthesiser.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

add_pack_step(templates INPUTS content/ui/* tools/pack/TemplateStep.cpp)
add_pack_step(pages INPUTS content/pages/* tools/pack/PageStep.cpp)

# The steps that write sheets of their own lay them out and write them as the art's are.
add_pack_step(yarn-art INPUTS content/yarns/* content/art/yarn/* content/ui/parts/yarn.xml tools/pack/yarn/*
              tools/pack/art/SheetFile.* src/engine/graphics/SpriteSheet.*)
add_pack_step(yarn-templates INPUTS content/yarns/* tools/pack/yarn/* AFTER templates)

add_pack_step(stages INPUTS content/stages/* content/tables/data_struct* content/tables/ruledata.json
              content/art/ui/stitch.svg tools/pack/stages/* tools/pack/art/SheetFile.*
              src/engine/graphics/SpriteSheet.*)
set_source_files_properties(tools/pack/stages/Elimination.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

add_pack_step(trailer-art INPUTS content/trailer/*.iso content/tables/data_furniture.json tools/pack/trailer/*
              tools/pack/art/SheetFile.* src/engine/graphics/SpriteSheet.*)

add_pack_step(gallery INPUTS content/gallery/* tools/pack/stages/GalleryStep.cpp)
add_pack_step(texts INPUTS content/texts/* content/stages/*.stages content/pages/* tools/pack/tables/TextStep.cpp)
add_pack_step(tables INPUTS content/tables/* tools/pack/tables/Table* src/data/tables/* src/data/RuleData.h
              src/foundation/records/* src/foundation/Deployment.cpp)
