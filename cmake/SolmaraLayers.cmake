# One object library per layer, solmara_<folder>, each linking the layer just below it (and through it all
# lower ones) for its usage requirements. Object files reach only a target that links their library
# directly, so solmara_link_layers links every layer up to the one asked for: a program built from the
# layers up to lights carries no object of lightsets or addon, and a call upward fails to link.

include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

function(solmara_add_layer name)
    list(FIND SOLMARA_LAYERS ${name} index)
    if(index LESS 0)
        message(FATAL_ERROR "${name} is not a layer of cmake/layers.cmake")
    endif()
    add_library(solmara_${name} OBJECT)
    target_include_directories(solmara_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_features(solmara_${name} PUBLIC cxx_std_20)
    solmara_strict_warnings(solmara_${name})
    # A layer of declarations only (game/) compiles nothing; its language is still C++.
    set_target_properties(solmara_${name} PROPERTIES LINKER_LANGUAGE CXX)
    if(index GREATER 0)
        math(EXPR belowIndex "${index} - 1")
        list(GET SOLMARA_LAYERS ${belowIndex} below)
        target_link_libraries(solmara_${name} PUBLIC solmara_${below})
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
        target_link_libraries(${target} PRIVATE solmara_${layer})
    endforeach()
    # Natively the process's modules are the stand-in process's (sandbox/standins/process): it answers
    # platform/process.h there.
    if(NOT WIN32)
        target_link_libraries(${target} PRIVATE solmara_stand_in_process)
    endif()
endfunction()
