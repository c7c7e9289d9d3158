# Fails when a layer's code includes a header of a layer above it, or of a folder that is no layer at all
# (the sandbox, the tests, a folder of rooms itself), when a room of the lights includes a higher room, and
# when a wing of the sandbox includes one above it (the stand-ins the program): every `#include
# "folder/..."` in the layer folders and the wings of SOURCE_DIR is read, and each offending one is named by
# file, line and include.
#   cmake -DSOURCE_DIR=<tree> -P check_layer_includes.cmake

include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

# Lowest first: each may use those before it and itself.
set(units ${SOLMARA_LAYERS} ${SOLMARA_SANDBOX_WINGS})

# The folders an include may start with: the layers and whatever else stands at the top of the tree.
file(GLOB topEntries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(topFolders ${SOLMARA_LAYERS})
foreach(entry IN LISTS topEntries)
    if(IS_DIRECTORY ${SOURCE_DIR}/${entry})
        list(APPEND topFolders ${entry})
    endif()
endforeach()

# The unit a header belongs to: the longest layer or wing its path starts with (lights/model for
# "lights/model/light_list.h", sandbox/app for "sandbox/app/main.cpp"), else its top folder, which is then
# no layer (a folder of rooms, such as lights/, or the sandbox, the tests).
function(unit_of header outUnit)
    set(found "")
    foreach(candidate IN LISTS units)
        string(FIND "${header}" "${candidate}/" at)
        string(LENGTH "${candidate}" candidateLength)
        string(LENGTH "${found}" foundLength)
        if(at EQUAL 0 AND candidateLength GREATER foundLength)
            set(found ${candidate})
        endif()
    endforeach()
    if(found STREQUAL "")
        string(REGEX REPLACE "/.*$" "" found "${header}")
    endif()
    set(${outUnit} ${found} PARENT_SCOPE)
endfunction()

# The line number of the occurrence-th appearance (from 1) of "\n<line>" in "\n<content>".
function(line_of content text occurrence outLine)
    set(rest "${content}")
    set(consumed 0)
    foreach(round RANGE 1 ${occurrence})
        string(FIND "${rest}" "${text}" at)
        math(EXPR skip "${at} + 1")
        math(EXPR consumed "${consumed} + ${skip}")
        string(SUBSTRING "${rest}" ${skip} -1 rest)
    endforeach()
    string(SUBSTRING "${content}" 0 ${consumed} head)
    string(REGEX MATCHALL "\n" newlines "${head}")
    list(LENGTH newlines line)
    set(${outLine} ${line} PARENT_SCOPE)
endfunction()

set(failures "")
set(checkedFiles 0)
list(LENGTH units unitCount)
foreach(unit IN LISTS units)
    list(FIND units ${unit} unitIndex)
    list(SUBLIST units 0 ${unitIndex} below)
    set(allowed ${below} ${unit})
    string(REPLACE ";" ", " allowedText "${allowed}")
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/${unit}/*.h ${SOURCE_DIR}/${unit}/*.hpp ${SOURCE_DIR}/${unit}/*.cpp
        ${SOURCE_DIR}/${unit}/*.inl)
    list(SORT files)
    foreach(file IN LISTS files)
        math(EXPR checkedFiles "${checkedFiles} + 1")
        file(STRINGS ${SOURCE_DIR}/${file} includes ENCODING UTF-8
            REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/[^\"]*\"")
        if(NOT includes)
            continue()
        endif()
        file(READ ${SOURCE_DIR}/${file} content)
        set(seen "")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${include}")
            string(REGEX REPLACE "/.*$" "" folder "${header}")
            unit_of("${header}" headerUnit)
            list(FIND topFolders ${folder} isTopFolder)
            list(FIND allowed ${headerUnit} isAllowed)
            if(isTopFolder LESS 0 OR isAllowed GREATER_EQUAL 0)
                continue()
            endif()
            # The same line may stand twice in a file: the n-th of them is the n-th appearance.
            set(occurrence 1)
            foreach(earlier IN LISTS seen)
                if(earlier STREQUAL include)
                    math(EXPR occurrence "${occurrence} + 1")
                endif()
            endforeach()
            list(APPEND seen "${include}")
            line_of("\n${content}" "\n${include}" ${occurrence} line)
            list(FIND units ${headerUnit} headerIndex)
            if(headerIndex LESS 0)
                set(why "${headerUnit}/ is no layer")
            else()
                set(why "${headerUnit}/ is above ${unit}/")
            endif()
            list(APPEND failures
                "${file}:${line}: includes \"${header}\": ${why} (${unit}/ may use ${allowedText})")
        endforeach()
    endforeach()
endforeach()

if(failures)
    # One unwrapped line each, so that an editor can jump to it.
    foreach(failure IN LISTS failures)
        message(NOTICE "${failure}")
    endforeach()
    list(LENGTH failures failureCount)
    string(REPLACE ";" " < " orderText "${units}")
    message(FATAL_ERROR "${failureCount} include(s) against the layer order ${orderText}")
endif()
message(STATUS "${checkedFiles} files of ${unitCount} layers and wings include only their own and those below")
