#!/usr/bin/env bash
# Makes the README's pictures anew: replays each script that docs/readme-pictures.txt names with the sandbox
# (built as scripts/main.sh builds it) and copies each picture's screenshot into docs/. Run it when the
# native suite's ReadmePictures test says a picture is no longer what its replay draws, and commit the
# pictures it changed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-packages.sh "${build_packages[@]}"

cmake -S . -B build/sandbox -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DSOLMARA_BUILD_TESTS=OFF
cmake --build build/sandbox --target solmara-sandbox

replays="$PWD/build/readme-pictures"
rm -rf "$replays"
while read -r picture script screenshot rest; do
    if [ -z "$picture" ] || [[ "$picture" == \#* ]]; then
        continue
    fi
    if [ -z "$screenshot" ] || [ -n "$rest" ]; then
        echo "docs/readme-pictures.txt: not PICTURE SCRIPT SCREENSHOT: $picture $script $screenshot $rest" >&2
        exit 2
    fi
    out="$replays/${script%.script}"
    if [ ! -d "$out" ]; then
        build/sandbox/bin/solmara-sandbox --script "sandbox/app/scripts/$script" --out "$out" >/dev/null
    fi
    cp "$out/$screenshot.png" "docs/$picture"
    echo "docs/$picture: $screenshot of $script"
done <docs/readme-pictures.txt
