# The release says one version everywhere a player or a packager reads it: the project's version in
# CMakeLists.txt, SolmaraAddon.addon's version resource (its file version numbers and its "FileVersion" and
# "ProductVersion" texts), the player's guide's title and the changelog's newest section, which is a release
# with its date (YYYY-MM-DD), not "Unreleased". Every disagreement is named; any fails the check.
# Run with -DCMAKELISTS=<CMakeLists.txt> and either -DZIP=<the release zip> -DSCRATCH=<an empty folder to
# unpack into>, whose bin/x64/SolmaraAddon.addon, Solmara-README.txt and Solmara-CHANGELOG.txt are read,
# or -DADDON=<the add-on> -DGUIDE=<the guide> -DCHANGELOG=<the changelog>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/release_version.cmake)

if(DEFINED ZIP)
    file(REMOVE_RECURSE "${SCRATCH}")
    file(MAKE_DIRECTORY "${SCRATCH}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${SCRATCH}"
        COMMAND_ERROR_IS_FATAL ANY)
    set(ADDON "${SCRATCH}/bin/x64/SolmaraAddon.addon")
    set(GUIDE "${SCRATCH}/Solmara-README.txt")
    set(CHANGELOG "${SCRATCH}/Solmara-CHANGELOG.txt")
endif()
foreach(file CMAKELISTS ADDON GUIDE CHANGELOG)
    if(NOT EXISTS "${${file}}")
        message(FATAL_ERROR "${file} \"${${file}}\" is missing")
    endif()
endforeach()

solmara_version_of_cmakelists("${CMAKELISTS}" project)
solmara_version_of_addon("${ADDON}" fixed fileString productString)
solmara_version_of_guide("${GUIDE}" guide)
solmara_newest_changelog_section("${CHANGELOG}" newest date)

if(project STREQUAL "")
    message(FATAL_ERROR "${CMAKELISTS} has no project(Solmara VERSION ...)")
endif()
set(faults "")
foreach(place IN ITEMS "the add-on's file version|${fixed}" "the add-on's FileVersion text|${fileString}"
                       "the add-on's ProductVersion text|${productString}" "the guide's title|${guide}"
                       "the changelog's newest section|${newest}")
    string(REPLACE "|" ";" place "${place}")
    list(GET place 0 where)
    list(LENGTH place parts)
    set(said "")
    if(parts GREATER 1)
        list(GET place 1 said)
    endif()
    if(said STREQUAL "")
        list(APPEND faults "${where} states no version")
    elseif(NOT said STREQUAL project)
        list(APPEND faults "${where} says ${said}")
    endif()
endforeach()
if(newest STREQUAL "Unreleased")
    list(APPEND faults "the changelog's newest section is \"Unreleased\": a release names its version and date there, "
                       "as \"## [${project}] - YYYY-MM-DD\"")
elseif(NOT newest STREQUAL "" AND NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]$")
    list(APPEND faults "the changelog's newest section, ${newest}, has no date: \"## [${newest}] - YYYY-MM-DD\"")
endif()
if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "the release does not say ${project} everywhere, as CMakeLists.txt does:\n  ${listed}")
endif()
message(STATUS "the release says ${project} everywhere: CMakeLists.txt, the add-on's version resource, the "
               "guide's title and the changelog's newest section (${date})")
