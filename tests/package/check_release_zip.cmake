# Checks the release zip that cpack made: its name, that unpacked into a game's root folder it puts exactly
# the add-on in bin/x64 and the guide, the changelog and the license at the root, that the add-on is the
# stripped release build with its version resource, that the guide opens with the first light and tells a
# player what they will look for, that the guide and the changelog state the release's game version, and
# that the changelog is CHANGELOG.md. check_release_version.cmake compares the versions they state.
# Run with -DPACKAGE_DIR=<where cpack wrote> -DVERSION=<project version> -DGAME_VERSION=<the game version
# the release was made for> -DCHANGELOG=<CHANGELOG.md> -DOBJDUMP=<objdump> -DSCRATCH=<an empty folder to
# unpack into>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/first_light_recipe.cmake)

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
set(expected Solmara-CHANGELOG.txt Solmara-LICENSE.txt Solmara-README.txt bin/x64/SolmaraAddon.addon)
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

# The guide names what a player looks for on the screen and in the game folder, each in the section
# where the player looks. Wrapping may part a phrase between lines, so the text is read with every line
# end and the indent after it as one blank.
file(READ "${SCRATCH}/Solmara-README.txt" guide)
string(REPLACE "\r" "" guide "${guide}")
function(expect_phrases where text)
    string(REGEX REPLACE "\n *" " " text "${text}")
    foreach(phrase IN LISTS ARGN)
        string(FIND "${text}" "${phrase}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "the guide does not say ${phrase} ${where}")
        endif()
    endforeach()
endfunction()
# A section: from its title, underlined, to the two blank lines before the next one.
function(guide_section title out)
    string(LENGTH "${title}" length)
    string(REPEAT "-" ${length} underline)
    string(FIND "${guide}" "\n${title}\n${underline}\n" at)
    if(at EQUAL -1)
        message(SEND_ERROR "the guide has no section ${title}")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${guide}" ${at} -1 section)
    string(FIND "${section}" "\n\n\n" end)
    string(SUBSTRING "${section}" 0 ${end} section)
    set(${out} "${section}" PARENT_SCOPE)
endfunction()

string(FIND "${guide}" "Solmara ${VERSION}\n=" at)
if(NOT at EQUAL 0)
    message(SEND_ERROR "the guide's title is not \"Solmara ${VERSION}\"")
endif()
string(REGEX REPLACE "^[^\n]*\n=+\n\n" "" afterTitle "${guide}")
solmara_check_first_light_recipe("${afterTitle}")
expect_phrases("anywhere" "${guide}"
    "bin\\x64\\SolmaraAddon.addon"
    "Cyberpunk2077.exe"
    "the Dorvik camera tools"
    "\"Initialize Solmara\""
    "F3"
    "SolmaraAddon.log"
    "SolmaraAddon.ini"
    "SolmaraLights"
    "Solmara-CHANGELOG.txt")
guide_section("FIRST QUESTIONS" section)
expect_phrases("in FIRST QUESTIONS" "${section}"
    "Where do the Dorvik camera tools come from? From their own page" "an add-on of the same host"
    "How do I move the game camera while I place lights?" "the game's photo mode"
    "Does the game take my keys while I type a name?" "Solmara's own keys still count while you type"
    "Does Solmara work with my game version? Its page tells you within a minute"
    "\"This Solmara add-on is incompatible with your game version!\"")
guide_section("THE LIGHT WINDOW" section)
expect_phrases("in THE LIGHT WINDOW" "${section}"
    "\"Create light\" opens the popup \"New light\""
    "\"Create\" and \"Cancel\" are at the bottom of the popup"
    "\"X\"" "\"Edit\"" "\"Toggle on/off\"" "\"Copy\"" "\"Stick light to camera\""
    "greyed while the light is switched off"
    "\"Pitch\", \"Yaw\" and \"Roll\"" "in radians"
    "\"Clear light list\""
    "\"Undo\" and \"Redo\"" "Ctrl+Z undoes too" "\"Undo: remove Light 2\""
    "\"Name\" at the top of a light's editor, up to 64 characters")
guide_section("LIGHTS IN THE PICTURE" section)
expect_phrases("in LIGHTS IN THE PICTURE" "${section}"
    "\"Show lights in the picture\"" "Click its marker" "Hold Shift while you drag" "Press Esc"
    "\"Field of view spans\"" "\"Field of view (degrees)\"")
guide_section("LIGHT SETS" section)
expect_phrases("in LIGHT SETS" "${section}" "\"Save lights\"" "Replace it?\": \"Yes\" replaces it"
    "the light set \"Last session\"" "\"(saved automatically)\""
    "\"Solmara Addon: Your last lights were saved automatically; load them from Light sets.\""
    "\"Previous session\"")
guide_section("GAME VERSIONS" section)
expect_phrases("in GAME VERSIONS" "${section}"
    "This release, Solmara ${VERSION}, was made for the game version: ${GAME_VERSION}."
    "A game version of \"unknown\" means"
    "\"This Solmara add-on is incompatible with your game version!\"")
guide_section("TROUBLESHOOTING" section)
expect_phrases("in TROUBLESHOOTING" "${section}" "Solmara is not on the Add-ons tab." "ReShade.log")
guide_section("APPENDIX: LIGHT SETS BY HAND" section)
expect_phrases("in APPENDIX: LIGHT SETS BY HAND" "${section}" "a line longer than 511 characters"
    "a Ctrl-Z character" "line ends of a lone CR" "byte-order mark")
guide_section("LICENSE" section)
expect_phrases("in LICENSE" "${section}" "MIT License" "Solmara-LICENSE.txt")
string(REPEAT "[^\n]" 79 tooLong)
if(guide MATCHES "(^|\n)(${tooLong}[^\n]*)")
    message(SEND_ERROR "a line of the guide is longer than 78 columns:\n${CMAKE_MATCH_2}")
endif()

# The changelog's section of this version states the same game version as the guide.
file(READ "${CHANGELOG}" changelog)
string(FIND "${changelog}" "\n## [${VERSION}]" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${CHANGELOG} has no section for ${VERSION}")
endif()
string(SUBSTRING "${changelog}" ${at} -1 release)
string(SUBSTRING "${release}" 1 -1 release)
string(FIND "${release}" "\n## [" next)
string(SUBSTRING "${release}" 0 ${next} release)
string(REGEX REPLACE "\n *" " " release "${release}")
if(NOT release MATCHES "Made for the game version: ([^ (]+)")
    message(SEND_ERROR "the changelog's section of ${VERSION} does not say \"Made for the game version: \"")
else()
    string(REGEX REPLACE "\\.$" "" stated "${CMAKE_MATCH_1}")
    if(NOT stated STREQUAL GAME_VERSION)
        message(SEND_ERROR "the changelog's section of ${VERSION} says the game version ${stated}, the "
                           "release ${GAME_VERSION}")
    endif()
endif()

# Read as text, the lines lose their carriage returns; the bytes keep them.
# Each byte is spaced out first, so that a byte is matched only where it begins: a pattern over the whole
# hex text that counts pairs would recurse once a pair, and CMake's regex engine runs out of stack on a
# guide of some tens of kilobytes.
foreach(text Solmara-README.txt Solmara-CHANGELOG.txt)
    file(READ "${SCRATCH}/${text}" bytes HEX)
    string(REGEX REPLACE "(..)" " \\1" spaced "${bytes}")
    string(REPLACE " 0d 0a" "" withoutWindowsEnds "${spaced}")
    string(FIND "${spaced}" " 0d 0a" windowsEnd)
    string(FIND "${withoutWindowsEnds}" " 0a" loneLineFeed)
    if(windowsEnd EQUAL -1 OR NOT loneLineFeed EQUAL -1)
        message(FATAL_ERROR "the lines of ${text} do not all end in Windows line ends, which old editors need")
    endif()
endforeach()

# The changelog in the zip is CHANGELOG.md as it stands, with those line ends.
file(READ "${SCRATCH}/Solmara-CHANGELOG.txt" zipped)
string(REPLACE "\r\n" "\n" zipped "${zipped}")
string(REPLACE "\r\n" "\n" changelogText "${changelog}")
if(NOT zipped STREQUAL changelogText)
    message(FATAL_ERROR "Solmara-CHANGELOG.txt in the zip is not ${CHANGELOG}")
endif()

file(READ "${SCRATCH}/Solmara-LICENSE.txt" license)
if(NOT license MATCHES "^MIT License\n")
    message(FATAL_ERROR "the license in the zip is not the project's MIT License")
endif()
message(STATUS "${zip}: ${unpacked}")
