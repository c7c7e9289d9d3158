# Marks that do not pair up, and Markdown beyond the small piece the guide takes, end the conversion with
# an error that says what is wrong, rather than leaving a comment or a mark in the guide.
# Run with -DSOURCE_DIR=<the source tree> -DSCRATCH=<a folder for the inputs>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

set(begin "<!-- player's guide -->")
set(end "<!-- end of the player's guide -->")
set(index 0)
function(expect_refusal name markdown message)
    math(EXPR index "${index} + 1")
    set(index ${index} PARENT_SCOPE)
    set(input "${SCRATCH}/case${index}.md")
    file(WRITE "${input}" "${markdown}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DMARKDOWN=${input}
                            -DOUTPUT=${SCRATCH}/case${index}.txt -DPROJECT_VERSION=1.0.0
                            -DSOLMARA_GAME_VERSION=unknown -P ${CMAKE_CURRENT_LIST_DIR}/convert_player_guide.cmake
        RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    string(REGEX REPLACE "[ \n]+" " " errors "${errors}") # message() wraps its lines
    if(result EQUAL 0)
        message(SEND_ERROR "${name}: converted without an error")
    elseif(NOT errors MATCHES "${message}")
        message(SEND_ERROR "${name}: the error does not say \"${message}\":\n${errors}")
    endif()
endfunction()

expect_refusal("no player's part" "# Solmara\n\nText.\n" "no part between")
expect_refusal("the end mark before the beginning" "Intro.\n${end}\nText.\n${begin}\n" "no part between")
expect_refusal("a README-only part not closed"
    "${begin}\n<!-- README only -->\nText.\n${end}\n" "a readme-only part is not closed")
expect_refusal("a guide-only part not closed" "${begin}\n<!-- guide only\nText.\n${end}\n"
    "a guide-only part is not closed")
expect_refusal("a README-only part inside a guide-only one"
    "${begin}\n<!-- guide only\n<!-- README only -->\n-->\n${end}\n" "out of place or unknown")
expect_refusal("an unknown mark" "${begin}\n<!-- a note -->\nText.\n${end}\n" "out of place or unknown")
expect_refusal("a third-level heading" "${begin}\n### Details\n${end}\n" "only \"## \" headings")
expect_refusal("a code span not closed" "${begin}\nSee `bin/x64.\n${end}\n" "code span is not closed")
