# add_layer(<folder> USES <earlier layers and public libraries> PRIVATE <libraries>)
#
# Makes a target of everything in the folder. A layer's headers are reached through an include folder that
# holds a link to that layer alone, so including a layer that is not listed in USES fails the build.
# Layers are linked whole: components register themselves, and only content refers to most of them.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "USES;PRIVATE" ${ARGN})
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${include_dir}/${name} SYMBOLIC)

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_dir})
    target_link_libraries(${name} INTERFACE ${LAYER_USES})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        target_include_directories(${name}_objects PRIVATE ${include_dir})
        target_link_libraries(${name}_objects PRIVATE ${LAYER_USES} ${LAYER_PRIVATE})
        target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> "$<LINK_ONLY:${name}_objects>")
    endif()
endfunction()
