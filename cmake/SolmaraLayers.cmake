# One object library per layer, solmara_<folder> (the folder's slashes as underscores: solmara_lights_model),
# each linking the layer just below it (and through it all lower ones) for its usage requirements. Object
# files reach only a target that links their library directly, so solmara_link_layers links every layer up to
# the one asked for: a program built from the layers up to lights/model carries no object of lights/history
# or above, and a call upward fails to link.

include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# The library of a layer: solmara_lights_model for lights/model.
function(solmara_layer_target layer outTarget)
    string(REPLACE "/" "_" name "${layer}")
    set(${outTarget} solmara_${name} PARENT_SCOPE)
endfunction()

function(solmara_add_layer layer)
    list(FIND SOLMARA_LAYERS ${layer} index)
    if(index LESS 0)
        message(FATAL_ERROR "${layer} is not a layer of cmake/layers.cmake")
    endif()
    solmara_layer_target(${layer} target)
    add_library(${target} OBJECT)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_features(${target} PUBLIC cxx_std_20)
    solmara_strict_warnings(${target})
    # A layer of declarations only compiles nothing; its language is still C++.
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    if(index GREATER 0)
        math(EXPR belowIndex "${index} - 1")
        list(GET SOLMARA_LAYERS ${belowIndex} below)
        solmara_layer_target(${below} belowTarget)
        target_link_libraries(${target} PUBLIC ${belowTarget})
    endif()
endfunction()

# Links the objects of every layer from the lowest up to and including `top` (all of them by default).
function(solmara_link_layers target)
    set(top addon)
    if(ARGC GREATER 1)
        set(top ${ARGV1})
    endif()
    list(FIND SOLMARA_LAYERS ${top} topIndex)
    if(topIndex LESS 0)
        message(FATAL_ERROR "${top} is not a layer of cmake/layers.cmake")
    endif()
    foreach(index RANGE ${topIndex})
        list(GET SOLMARA_LAYERS ${index} layer)
        solmara_layer_target(${layer} layerTarget)
        target_link_libraries(${target} PRIVATE ${layerTarget})
    endforeach()
    # Natively the process's modules are the stand-in process's (sandbox/standins/process): it answers
    # platform/process.h there.
    if(NOT WIN32)
        target_link_libraries(${target} PRIVATE solmara_stand_in_process)
    endif()
endfunction()
