#!/usr/bin/env bash
# Runs every test: the native suite, then the Windows build with its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}"

cmake --workflow --preset native
cmake --workflow --preset windows
