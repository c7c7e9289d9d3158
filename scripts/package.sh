#!/usr/bin/env bash
# Builds the release package: the release SolmaraAddon.addon with the player's guide and the license in
# Solmara-<version>-win64.zip, laid out like the game's folder, then checks the zip. Says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${windows_packages[@]}"

cmake --workflow --preset package

# The name cpack gave the zip, from the configuration it packaged with: a zip of an older version may lie
# beside it.
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/addon/CPackConfig.cmake)
echo
echo "The release package: $PWD/build/addon/$name.zip"
