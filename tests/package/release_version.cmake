# Where a release states its version, each read as a player or the build would read it: the project's
# version in CMakeLists.txt, the version resource of SolmaraAddon.addon (Windows' file properties), the
# title of the player's guide and the newest section of the changelog. check_release_version.cmake compares
# them.

include_guard(GLOBAL)

# project(Solmara VERSION x.y.z ...) of a CMakeLists.txt.
function(solmara_version_of_cmakelists file out)
    file(READ "${file}" text)
    if(text MATCHES "project\\(Solmara[ \t\r\n]+VERSION[ \t\r\n]+([^ \t\r\n)]+)")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# The hex of an ASCII text as UTF-16LE, as a version resource holds its keys and values.
function(_solmara_utf16_hex text out)
    string(HEX "${text}" bytes)
    string(REGEX REPLACE "(..)" "\\100" wide "${bytes}")
    set(${out} "${wide}" PARENT_SCOPE)
endfunction()

# The byte offset of the first whole-byte occurrence of `needle` (hex) in `hex`, or -1.
function(_solmara_find_bytes hex needle out)
    set(skipped 0)
    while(TRUE)
        string(FIND "${hex}" "${needle}" at)
        if(at EQUAL -1)
            set(${out} -1 PARENT_SCOPE)
            return()
        endif()
        math(EXPR odd "${at} % 2")
        if(odd EQUAL 0)
            math(EXPR at "(${skipped} + ${at}) / 2")
            set(${out} ${at} PARENT_SCOPE)
            return()
        endif()
        math(EXPR next "${at} + 1") # a match across two bytes: look on after it
        string(SUBSTRING "${hex}" ${next} -1 hex)
        math(EXPR skipped "${skipped} + ${next}")
    endwhile()
endfunction()

# The little-endian 32-bit word at byte `at` of `hex`.
function(_solmara_word hex at out)
    math(EXPR from "${at} * 2")
    string(SUBSTRING "${hex}" ${from} 8 word)
    string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" word "${word}")
    math(EXPR value "0x${word}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# A string value of the version resource's StringFileInfo: the UTF-16 text after its key and the padding
# to 32 bits; empty when the key is not there or its value is not ASCII.
function(_solmara_resource_string hex key out)
    _solmara_utf16_hex("${key}" wideKey)
    _solmara_find_bytes("${hex}" "${wideKey}0000" at)
    set(${out} "" PARENT_SCOPE)
    if(at EQUAL -1)
        return()
    endif()
    string(LENGTH "${wideKey}0000" keyLength)
    math(EXPR from "${at} * 2 + ${keyLength}")
    string(SUBSTRING "${hex}" ${from} 256 rest)
    string(REGEX REPLACE "^(0000)+" "" rest "${rest}") # the padding; a value never starts with a zero
    set(value "")
    while(rest MATCHES "^([0-7][0-9a-f])00")
        if(CMAKE_MATCH_1 STREQUAL "00")
            break()
        endif()
        math(EXPR code "0x${CMAKE_MATCH_1}")
        string(ASCII ${code} character)
        string(APPEND value "${character}")
        string(SUBSTRING "${rest}" 4 -1 rest)
    endwhile()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The version resource of a Windows module: `fixed` the major.minor.patch of its FILEVERSION (its fourth
# number, always 0 here, left out), `fileString` and `productString` its "FileVersion" and "ProductVersion"
# texts. All empty when it has none.
function(solmara_version_of_addon addon fixed fileString productString)
    file(READ "${addon}" hex HEX)
    _solmara_utf16_hex("VS_VERSION_INFO" key)
    set(${fixed} "" PARENT_SCOPE)
    set(${fileString} "" PARENT_SCOPE)
    set(${productString} "" PARENT_SCOPE)
    _solmara_find_bytes("${hex}" "${key}0000" at)
    if(at EQUAL -1)
        return()
    endif()
    # The key is followed by padding to 32 bits from the block's start, six bytes before it, and then by
    # VS_FIXEDFILEINFO: its signature 0xFEEF04BD, its structure version, the file version's high and low
    # words.
    string(LENGTH "${key}0000" keyLength)
    math(EXPR end "${at} + ${keyLength} / 2")
    math(EXPR fixedAt "${at} - 6 + ((${end} - (${at} - 6) + 3) / 4) * 4")
    _solmara_word("${hex}" ${fixedAt} signature)
    if(NOT signature EQUAL 4277077181) # 0xFEEF04BD
        return()
    endif()
    math(EXPR highAt "${fixedAt} + 8")
    math(EXPR lowAt "${fixedAt} + 12")
    _solmara_word("${hex}" ${highAt} high)
    _solmara_word("${hex}" ${lowAt} low)
    math(EXPR major "${high} >> 16")
    math(EXPR minor "${high} & 65535")
    math(EXPR patch "${low} >> 16")
    set(${fixed} "${major}.${minor}.${patch}" PARENT_SCOPE)
    _solmara_resource_string("${hex}" "FileVersion" file)
    _solmara_resource_string("${hex}" "ProductVersion" product)
    set(${fileString} "${file}" PARENT_SCOPE)
    set(${productString} "${product}" PARENT_SCOPE)
endfunction()

# The guide's title, its first line, "Solmara x.y.z": the version after the name.
function(solmara_version_of_guide guide out)
    file(STRINGS "${guide}" lines LIMIT_COUNT 1)
    string(REGEX REPLACE "\r$" "" title "${lines}")
    if(title MATCHES "^Solmara (.+)$")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# The newest section of a changelog in the Keep a Changelog form, its first "## [name] - date" heading:
# `name` the version (or "Unreleased"), `date` what follows " - ", empty when nothing does.
function(solmara_newest_changelog_section changelog name date)
    file(STRINGS "${changelog}" headings REGEX "^## \\[")
    set(${name} "" PARENT_SCOPE)
    set(${date} "" PARENT_SCOPE)
    if(headings STREQUAL "")
        return()
    endif()
    list(GET headings 0 newest)
    string(REGEX REPLACE "\r$" "" newest "${newest}")
    if(newest MATCHES "^## \\[([^]]*)\\]( - (.*))?$")
        set(${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        set(${date} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    endif()
endfunction()
