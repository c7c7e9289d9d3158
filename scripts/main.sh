#!/usr/bin/env bash
# The main job: builds the sandbox and replays its default script headless (the add-on inside stand-ins of
# its host, the game and the camera tools), then a second run against a game it does not recognise. Says
# where the screenshots are. Also builds SolmaraAddon.addon, the DLL a player puts beside the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${windows_packages[@]}"

# The sandbox alone, without the test programs (and so without GoogleTest).
cmake -S . -B build/sandbox -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DSOLMARA_BUILD_TESTS=OFF
cmake --build build/sandbox --target solmara-sandbox

screenshots="$PWD/build/screenshots"
rm -rf "$screenshots"
build/sandbox/bin/solmara-sandbox --script sandbox/app/scripts/default.script --out "$screenshots/default"
build/sandbox/bin/solmara-sandbox --script sandbox/app/scripts/incompatible-game.script \
    --out "$screenshots/incompatible-game"

cmake --preset addon
cmake --build --preset addon

addon="$PWD/build/addon/bin/SolmaraAddon.addon"
echo
echo "The sandbox's screenshots, each folder with summary.txt (what the add-on did to the game):"
echo "  $screenshots/default            every capability of the add-on"
echo "  $screenshots/incompatible-game  a game the add-on does not recognise"
echo "The add-on: $addon"
