# Writes the guide's text made of a Markdown file, as the release's configuration makes it.
# Run with -DSOURCE_DIR=<the source tree> -DMARKDOWN=<file> -DOUTPUT=<file> and the release's
# -DPROJECT_VERSION=... -DSOLMARA_GAME_VERSION=...
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/PlayerGuide.cmake)
solmara_player_guide_facts()
file(READ "${MARKDOWN}" markdown)
solmara_player_guide_text("${markdown}" text)
file(WRITE "${OUTPUT}" "${text}")
