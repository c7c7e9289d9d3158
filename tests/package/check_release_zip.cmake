# Checks the release zip that cpack made: its name, that unpacked into a game's root folder it puts exactly
# the add-on in bin/x64 and the guide and the license at the root, that the add-on is the stripped release
# build with its version resource, and that the guide tells a player what they will look for.
# Run with -DPACKAGE_DIR=<where cpack wrote> -DVERSION=<project version> -DOBJDUMP=<objdump>
# -DSCRATCH=<an empty folder to unpack into>.
cmake_minimum_required(VERSION 3.25)

set(zip "${PACKAGE_DIR}/Solmara-${VERSION}-win64.zip")
if(NOT EXISTS "${zip}")
    message(FATAL_ERROR "${zip} is missing: the package step (cpack --preset addon) makes it")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${zip}" WORKING_DIRECTORY "${SCRATCH}"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE unpacked LIST_DIRECTORIES false RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(SORT unpacked)
set(expected Solmara-LICENSE.txt Solmara-README.txt bin/x64/SolmaraAddon.addon)
if(NOT unpacked STREQUAL expected)
    message(FATAL_ERROR "the zip holds '${unpacked}', expected '${expected}'")
endif()

# The add-on: the same checks as the build's own DLL, then those that tell the release build apart.
set(addon "${SCRATCH}/bin/x64/SolmaraAddon.addon")
foreach(check check_addon_binary check_addon_exports)
    execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP} -DADDON=${addon}
                            -P ${CMAKE_CURRENT_LIST_DIR}/../windows/${check}.cmake
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${OBJDUMP} -h "${addon}" OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(sections MATCHES "\\.debug_")
    message(FATAL_ERROR "the zip's add-on carries debug sections: it is not the stripped release build")
endif()
if(NOT sections MATCHES "\\.rsrc")
    message(FATAL_ERROR "the zip's add-on has no resources, so no version resource")
endif()

# The guide names what a player looks for on the screen and in the game folder.
file(READ "${SCRATCH}/Solmara-README.txt" guide)
foreach(needed
        "Solmara ${VERSION}"
        "bin\\x64\\SolmaraAddon.addon"
        "Cyberpunk2077.exe"
        "F3"
        "SolmaraAddon.log"
        "SolmaraAddon.ini"
        "SolmaraLights"
        "\"Initialize Solmara\""
        "\"This Solmara add-on is incompatible with your game version!\"")
    string(FIND "${guide}" "${needed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the guide does not say ${needed}")
    endif()
endforeach()
# Read as text, the lines lose their carriage returns; the bytes keep them.
file(READ "${SCRATCH}/Solmara-README.txt" guideBytes HEX)
if(NOT guideBytes MATCHES "^(..)*0d0a")
    message(FATAL_ERROR "the guide has no Windows line ends, which old editors need")
endif()

file(READ "${SCRATCH}/Solmara-LICENSE.txt" license)
if(NOT license MATCHES "^MIT License\n")
    message(FATAL_ERROR "the license in the zip is not the project's MIT License")
endif()
message(STATUS "${zip}: ${unpacked}")
