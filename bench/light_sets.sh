#!/usr/bin/env bash
# The light-set loading benchmark: installs what it needs, builds the bench preset and runs it. Extra
# arguments go to Google Benchmark (for example --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

missing=()
for package in "${build_packages[@]}" libbenchmark-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
bash scripts/install-packages.sh "${missing[@]}"

cmake --preset bench
cmake --build --preset bench --target solmara_light_set_bench
build/bench/bench/solmara_light_set_bench "$@"
