#!/usr/bin/env bash
# The scanner benchmark: installs what it needs, cuts 128 MiB of real x86-64 machine code out of large
# binaries of Debian's packages, builds the bench preset and runs it. Extra arguments go to Google
# Benchmark (for example --benchmark_filter=fast).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# The .text sections of these libraries, in this order, give the code: LLVM 15 and 14, libclang 14 and Z3.
code_packages=(libllvm15 libllvm14 libclang1-14 libz3-4)
code_libraries=(
    /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1
    /usr/lib/x86_64-linux-gnu/libLLVM-14.so.1
    /usr/lib/x86_64-linux-gnu/libclang-14.so.14.0.6
    /usr/lib/x86_64-linux-gnu/libz3.so.4
)

missing=()
for package in "${build_packages[@]}" libbenchmark-dev binutils "${code_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
bash scripts/install-packages.sh "${missing[@]}"

corpus=build/bench/code-corpus.bin
if [ ! -s "$corpus" ]; then
    mkdir -p build/bench
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for library in "${code_libraries[@]}"; do
        objcopy -O binary --only-section=.text "$library" "$work/code.text"
        cat "$work/code.text" >>"$work/all.text"
    done
    head -c $((128 << 20)) "$work/all.text" >"$corpus.part"
    mv "$corpus.part" "$corpus"
fi

cmake --preset bench
cmake --build --preset bench
build/bench/bench/solmara_scanner_bench "$@" "$corpus"
