# The README's small Markdown made into the guide's plain text, case by case: headings, wrapping, lists,
# code, emphasis, links, the README-only and guide-only lines, and the characters that CMake's lists
# treat specially. Run with -DSOURCE_DIR=<the source tree>.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/PlayerGuide.cmake)

# Compares the text made of `markdown`, framed by the part's marks, with `expected`.
function(expect_guide name markdown expected)
    solmara_player_guide_text("before\n<!-- player's guide -->\n${markdown}\n<!-- end of the player's guide -->\nafter\n"
                              text)
    if(NOT text STREQUAL expected)
        # Printed as it is: message() would wrap the lines.
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo
                        "${name}: the guide reads\n---\n${text}---\ninstead of\n---\n${expected}---")
        message(SEND_ERROR "${name}: the guide differs")
    endif()
endfunction()

expect_guide("a heading and a paragraph wrapped at 78 columns"
"## Light sets (players)

A light set keeps your lights beyond the running game. On Solmara's page, open \"Light sets\", type a name
and press \"Save lights\"."
"LIGHT SETS
----------

A light set keeps your lights beyond the running game. On Solmara's page, open
\"Light sets\", type a name and press \"Save lights\".
")

expect_guide("two headings with two blank lines between, nothing before the first"
"## One
Text.
## Two (players)
More."
"ONE
---

Text.


TWO
---

More.
")

expect_guide("code, emphasis and links"
"Copy `bin/x64/SolmaraAddon.addon` **with full add-on support**, *not* `SolmaraAddon.addon.txt`; the log
says `Skipped loading add-on from … because`. See [Light sets](#light-sets-players) or
[ReShade](https://reshade.me/) — both."
"Copy bin\\x64\\SolmaraAddon.addon with full add-on support, not
SolmaraAddon.addon.txt; the log says \"Skipped loading add-on from ...
because\". See LIGHT SETS or ReShade (https://reshade.me/) - both.
")

expect_guide("list items with hanging indents, tight lists and continued lines"
"What you need:
- the game, on 64-bit Windows, of the game version the release was made for, as its guide says and as
  its changelog says too;
- ReShade
lazily continued.

1. Unpack.
2. Start the game and open the ReShade overlay, then find Solmara on the Add-ons tab and open its page."
"What you need:

- the game, on 64-bit Windows, of the game version the release was made for,
  as its guide says and as its changelog says too;
- ReShade lazily continued.

1. Unpack.
2. Start the game and open the ReShade overlay, then find Solmara on the
   Add-ons tab and open its page.
")

set(PROJECT_VERSION 9.8.7)
set(GAME_VERSION_FOR_TEST "2.1")
expect_guide("README-only lines left out, guide-only lines in with their variables"
"Shared.
<!-- README only -->
Built with `bash scripts/package.sh`.
<!-- end of README only -->
<!-- guide only
This is Solmara @PROJECT_VERSION@, for the game version @GAME_VERSION_FOR_TEST@.
-->
Shared again."
"Shared. This is Solmara 9.8.7, for the game version 2.1. Shared again.
")

expect_guide("a code block kept as it is, its slashes turned"
"Unpack it:

    bin/x64/SolmaraAddon.addon
    Solmara-README.txt

Done."
"Unpack it:

    bin\\x64\\SolmaraAddon.addon
    Solmara-README.txt

Done.
")

expect_guide("semicolons, brackets and backslashes as they were"
"The section [ADDON]; a path C:\\Games\\Cyberpunk; a list a;b;;c [x]."
"The section [ADDON]; a path C:\\Games\\Cyberpunk; a list a;b;;c [x].
")

expect_guide("a word longer than the line stands alone"
"Short ${SOURCE_DIR}-this-is-a-very-long-word-that-cannot-be-wrapped-anywhere-at-all-because-it-has-no-blank end."
"Short
${SOURCE_DIR}-this-is-a-very-long-word-that-cannot-be-wrapped-anywhere-at-all-because-it-has-no-blank
end.
")
