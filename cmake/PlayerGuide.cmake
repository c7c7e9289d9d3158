# The player's guide of the release zip (Solmara-README.txt) is the README's player part as plain text, so
# that the two never say different things. The README marks that part with HTML comments, which Markdown
# does not show, each alone on its line:
#
#   <!-- player's guide -->              the part begins after this line
#   <!-- end of the player's guide -->   and ends before this one
#   <!-- README only -->                 lines between these two are left out of the guide
#   <!-- end of README only -->
#   <!-- guide only                      lines between these two are in the guide only
#   -->
#
# The part is written in a small piece of Markdown: "## " headings, paragraphs, "- " and "1. " list items
# (their further lines indented or not), code blocks indented by four spaces, `code`, **bold**, *italics*
# and [links](target). In the text a heading becomes a title in capitals, underlined, without a trailing
# " (players)"; paragraphs and list items are wrapped at 78 columns; code loses its backquotes (code with
# a blank in it, a quoted line or message, is put in double quotes), and its slashes become the
# backslashes of Windows paths (bin/x64 reads bin\x64); emphasis marks are dropped; a link to a heading
# shows that heading's title in capitals, any other link its text and target; dashes and ellipses become
# ASCII. @VARIABLE@ references are replaced by the
# variables' values first, so that the guide-only lines can state facts of the release.
#
# solmara_player_guide_text(<markdown> <out-var>) sets <out-var> to the text, lines ended by "\n" (the
# caller chooses the line ends of the file). A part that is missing or whose marks do not pair up ends
# the run with an error, as does Markdown beyond the small piece above.

include_guard(GLOBAL)

# CMake's lists split at ';' and keep "[...]" and "\;" together, so while lines and words are handled as
# lists these characters stand in for ';', '[', ']' and '\'.
string(ASCII 1 _solmaraGuideSemicolon)
string(ASCII 2 _solmaraGuideOpenBracket)
string(ASCII 3 _solmaraGuideCloseBracket)
string(ASCII 4 _solmaraGuideBackslash)
set(_solmaraGuideWidth 78)

# Emphasis and links of one piece of text outside code. A link to a heading of the part names the
# heading as the guide shows it, in capitals; any other keeps its target in brackets.
function(_solmara_guide_prose text out)
    string(REPLACE "**" "" text "${text}")
    string(REPLACE "*" "" text "${text}")
    set(open "${_solmaraGuideOpenBracket}")
    set(close "${_solmaraGuideCloseBracket}")
    set(link "${open}([^${close}]*)${close}\\(([^)]*)\\)")
    while(text MATCHES "${link}")
        set(whole "${CMAKE_MATCH_0}")
        set(shown "${CMAKE_MATCH_1}")
        set(target "${CMAKE_MATCH_2}")
        if(target MATCHES "^#")
            string(TOUPPER "${shown}" shown)
        else()
            set(shown "${shown} (${target})")
        endif()
        string(REPLACE "${whole}" "${shown}" text "${text}")
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A paragraph's text with its code spans and everything else made plain.
function(_solmara_guide_inline text out)
    set(result "")
    while(TRUE)
        string(FIND "${text}" "`" start)
        if(start EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${text}" 0 ${start} before)
        math(EXPR after "${start} + 1")
        string(SUBSTRING "${text}" ${after} -1 text)
        string(FIND "${text}" "`" end)
        if(end EQUAL -1)
            message(FATAL_ERROR "player's guide: a code span is not closed: `${text}")
        endif()
        string(SUBSTRING "${text}" 0 ${end} code)
        math(EXPR after "${end} + 1")
        string(SUBSTRING "${text}" ${after} -1 text)
        _solmara_guide_prose("${before}" before)
        string(REPLACE "/" "${_solmaraGuideBackslash}" code "${code}")
        if(code MATCHES " ")
            set(code "\"${code}\"") # a quoted line or message, told apart from the prose around it
        endif()
        string(APPEND result "${before}${code}")
    endwhile()
    _solmara_guide_prose("${text}" text)
    set(${out} "${result}${text}" PARENT_SCOPE)
endfunction()

# The text wrapped at the width: the first line begins with `first`, every further one with `indent`.
function(_solmara_guide_wrap text first indent out)
    string(REPLACE " " ";" words "${text}")
    set(result "")
    set(line "${first}")
    set(lineHasWord FALSE)
    foreach(word IN LISTS words)
        if(word STREQUAL "")
            continue()
        endif()
        string(LENGTH "${line} ${word}" length)
        if(lineHasWord AND length GREATER _solmaraGuideWidth)
            string(APPEND result "${line}\n")
            set(line "${indent}${word}")
        elseif(lineHasWord)
            string(APPEND line " ${word}")
        else()
            string(APPEND line "${word}")
        endif()
        set(lineHasWord TRUE)
    endforeach()
    set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

# The lines of the part that the guide takes, with the README-only lines left out and the guide-only
# lines in.
function(_solmara_guide_lines markdown out)
    set(begin "<!-- player's guide -->\n")
    set(end "\n<!-- end of the player's guide -->")
    string(FIND "${markdown}" "${begin}" first)
    string(FIND "${markdown}" "${end}" last)
    if(first EQUAL -1 OR last EQUAL -1 OR last LESS first)
        message(FATAL_ERROR "player's guide: no part between \"${begin}\" and \"${end}\"")
    endif()
    string(LENGTH "${begin}" beginLength)
    math(EXPR first "${first} + ${beginLength}")
    math(EXPR length "${last} - ${first}")
    string(SUBSTRING "${markdown}" ${first} ${length} part)
    string(CONFIGURE "${part}" part @ONLY)

    string(REPLACE "\r" "" part "${part}")
    string(REPLACE "\\" "${_solmaraGuideBackslash}" part "${part}")
    string(REPLACE ";" "${_solmaraGuideSemicolon}" part "${part}")
    string(REPLACE "[" "${_solmaraGuideOpenBracket}" part "${part}")
    string(REPLACE "]" "${_solmaraGuideCloseBracket}" part "${part}")
    string(REPLACE "\n" ";" lines "${part}")

    set(kept "")
    set(mode "both")
    foreach(line IN LISTS lines)
        if(line STREQUAL "<!-- README only -->" AND mode STREQUAL "both")
            set(mode "readme")
        elseif(line STREQUAL "<!-- end of README only -->" AND mode STREQUAL "readme")
            set(mode "both")
        elseif(line STREQUAL "<!-- guide only" AND mode STREQUAL "both")
            set(mode "guide")
        elseif(line STREQUAL "-->" AND mode STREQUAL "guide")
            set(mode "both")
        elseif(line MATCHES "<!--|-->")
            message(FATAL_ERROR "player's guide: a mark out of place or unknown: ${line}")
        elseif(NOT mode STREQUAL "readme")
            list(APPEND kept "${line}")
        endif()
    endforeach()
    if(NOT mode STREQUAL "both")
        message(FATAL_ERROR "player's guide: a ${mode}-only part is not closed")
    endif()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# The release's facts that the guide-only lines print beside the project's own variables:
# SOLMARA_GAME_VERSION_NOTE, a sentence after the game version when that is not known.
macro(solmara_player_guide_facts)
    if(SOLMARA_GAME_VERSION STREQUAL "unknown")
        set(SOLMARA_GAME_VERSION_NOTE "Which game version its code patterns were taken from was not \
recorded, so it is not known; the check at every start, below, tells whether Solmara recognises your game.")
    else()
        set(SOLMARA_GAME_VERSION_NOTE "")
    endif()
endmacro()

function(solmara_player_guide_text markdown out)
    _solmara_guide_lines("${markdown}" lines)

    set(result "")
    set(kind "none") # the block being gathered: none, paragraph, item or code
    set(text "")
    set(first "")
    set(indent "")
    set(previous "heading") # the kind of the last block written, "heading" at the start
    set(blankBefore FALSE) # a blank line came before the block being gathered

    # Writes the block gathered so far; a blank line parts it from the one before, except at the start,
    # after a heading and between the items of one list.
    macro(_solmara_guide_flush)
        if(NOT kind STREQUAL "none")
            if(NOT previous STREQUAL "heading" AND NOT (kind STREQUAL "item" AND previous STREQUAL "item"
                                                         AND NOT blankBefore))
                string(APPEND result "\n")
            endif()
            if(kind STREQUAL "code")
                string(APPEND result "${text}")
            else()
                _solmara_guide_inline("${text}" plain)
                _solmara_guide_wrap("${plain}" "${first}" "${indent}" wrapped)
                string(APPEND result "${wrapped}")
            endif()
            set(previous "${kind}")
            set(kind "none")
            set(text "")
            set(blankBefore FALSE)
        endif()
    endmacro()

    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*$")
            _solmara_guide_flush()
            set(blankBefore TRUE)
        elseif(line MATCHES "^## (.+)$")
            _solmara_guide_flush()
            string(REGEX REPLACE " \\(players\\)$" "" title "${CMAKE_MATCH_1}")
            _solmara_guide_inline("${title}" title)
            string(TOUPPER "${title}" title)
            string(LENGTH "${title}" length)
            string(REPEAT "-" ${length} underline)
            if(NOT result STREQUAL "")
                string(APPEND result "\n\n")
            endif()
            string(APPEND result "${title}\n${underline}\n\n")
            set(previous "heading")
            set(blankBefore FALSE)
        elseif(line MATCHES "^#")
            message(FATAL_ERROR "player's guide: only \"## \" headings are taken: ${line}")
        elseif(line MATCHES "^    (.*)$" AND (kind STREQUAL "none" OR kind STREQUAL "code"))
            if(kind STREQUAL "none")
                _solmara_guide_flush()
                set(kind "code")
            endif()
            string(REPLACE "/" "${_solmaraGuideBackslash}" code "${CMAKE_MATCH_1}")
            string(APPEND text "    ${code}\n")
        elseif(line MATCHES "^(- |[0-9]+\\. )(.*)$")
            _solmara_guide_flush()
            set(kind "item")
            set(first "${CMAKE_MATCH_1}")
            set(text "${CMAKE_MATCH_2}")
            string(LENGTH "${first}" length)
            string(REPEAT " " ${length} indent)
        elseif(kind STREQUAL "item" OR kind STREQUAL "paragraph")
            string(STRIP "${line}" line)
            string(APPEND text " ${line}")
        else()
            _solmara_guide_flush()
            set(kind "paragraph")
            string(STRIP "${line}" text)
            set(first "")
            set(indent "")
        endif()
    endforeach()
    _solmara_guide_flush()

    string(REPLACE "—" "-" result "${result}")
    string(REPLACE "–" "-" result "${result}")
    string(REPLACE "…" "..." result "${result}")
    string(REPLACE "${_solmaraGuideSemicolon}" ";" result "${result}")
    string(REPLACE "${_solmaraGuideOpenBracket}" "[" result "${result}")
    string(REPLACE "${_solmaraGuideCloseBracket}" "]" result "${result}")
    string(REPLACE "${_solmaraGuideBackslash}" "\\" result "${result}")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()
