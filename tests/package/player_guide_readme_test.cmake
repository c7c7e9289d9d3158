# The README's player part made into the guide: plain ASCII lines of at most 78 columns, no Markdown mark
# or comment left, the recipe of the first light as its first section, and the sections a player looks for,
# in the README's order, the appendix last.
# Run with -DSOURCE_DIR=<the source tree> -DPROJECT_VERSION=... -DSOLMARA_GAME_VERSION=...
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/PlayerGuide.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/first_light_recipe.cmake)
solmara_player_guide_facts()
file(READ "${SOURCE_DIR}/README.md" readme)
solmara_player_guide_text("${readme}" guide)

if(guide MATCHES "[^\n -~]")
    message(SEND_ERROR "the guide holds a character that is not printable ASCII: \"${CMAKE_MATCH_0}\"")
endif()
string(REPEAT "[^\n]" 79 tooLong)
if(guide MATCHES "(^|\n)(${tooLong}[^\n]*)")
    message(SEND_ERROR "a line of the guide is longer than 78 columns:\n${CMAKE_MATCH_2}")
endif()
foreach(mark "`" "**" "](" "<!--" "-->" "(players)" "\n#")
    string(FIND "${guide}" "${mark}" at)
    if(NOT at EQUAL -1)
        string(SUBSTRING "${guide}" ${at} 60 where)
        message(SEND_ERROR "the guide still holds the Markdown \"${mark}\": ${where}")
    endif()
endforeach()

solmara_check_first_light_recipe("${guide}")

set(from 0)
foreach(section "YOUR FIRST LIGHT" "FIRST QUESTIONS" "INSTALLING" "THE LIGHT WINDOW" "LIGHTS IN THE PICTURE"
        "A PHOTOGRAPHER'S CONTROLS" "RIGS AND STUDIO SETUPS" "THE TOGGLE KEY" "LIGHT SETS" "SOLMARA'S FILES" "GAME VERSIONS"
        "TROUBLESHOOTING" "APPENDIX: LIGHT SETS BY HAND")
    string(LENGTH "${section}" length)
    string(REPEAT "-" ${length} underline)
    string(FIND "${guide}" "\n${section}\n${underline}\n" at)
    if(at EQUAL -1)
        message(SEND_ERROR "the guide has no section ${section}")
    elseif(at LESS from)
        message(SEND_ERROR "the guide's section ${section} is out of the README's order")
    else()
        set(from ${at})
    endif()
endforeach()
string(REGEX MATCHALL "\n[^\n]+\n-+\n" headings "${guide}")
list(GET headings -1 last)
if(NOT last MATCHES "APPENDIX: LIGHT SETS BY HAND")
    message(SEND_ERROR "the guide's last section is not its appendix, APPENDIX: LIGHT SETS BY HAND")
endif()
