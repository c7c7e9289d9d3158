#!/usr/bin/env bash
# The main job: builds SolmaraAddon.addon, the DLL a player puts beside the game executable.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${windows_packages[@]}"

cmake --preset addon
cmake --build --preset addon

addon="$PWD/build/addon/bin/SolmaraAddon.addon"
echo
echo "Built the add-on: $addon"
