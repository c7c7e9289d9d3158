#!/usr/bin/env bash
# Runs every test: the native suite, then the Windows build with its tests under Wine, then the release zip
# built and checked (the package workflow); then the native suite under AddressSanitizer with
# UndefinedBehaviorSanitizer and under ThreadSanitizer, and each fuzz target for a bounded time
# (SOLMARA_FUZZ_SECONDS, 30 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}" \
    "${hardening_packages[@]}"

cmake --workflow --preset native
cmake --workflow --preset windows
cmake --workflow --preset package
cmake --workflow --preset asan
cmake --workflow --preset tsan
if [ -n "${SOLMARA_FUZZ_SECONDS:-}" ]; then
    cmake --preset fuzz -DSOLMARA_FUZZ_SECONDS="$SOLMARA_FUZZ_SECONDS"
fi
cmake --workflow --preset fuzz
