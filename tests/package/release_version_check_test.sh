#!/usr/bin/env bash
# The release zip's version check (check_release_version.cmake) on small releases made here: one that says
# its version everywhere passes, and each place that says another, a newest changelog section that is
# "Unreleased" or has no date, and an add-on without a version resource fail it, each named in the message.
# The add-on stands in as the bytes of its version resource as a resource compiler lays them out.
# Run with the path of tests/package/check_release_version.cmake.
set -euo pipefail
check=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Little-endian words, and an ASCII text as UTF-16LE with its terminating zero.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
wide() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do printf '%s\0' "${text:i:1}"; done
    printf '\0\0'
}

# An add-on whose version resource holds the file version numbers VERSION and the texts FILE and PRODUCT.
addon() {
    local major minor patch
    IFS=. read -r major minor patch <<<"$1"
    {
        printf 'MZ\x90\0\3\0\0\0\4\0\0\0\xff\xff\0\0' # 16 bytes of a module before its resource
        le16 820; le16 52; le16 0; wide VS_VERSION_INFO; printf '\0\0' # 38 bytes, padded to 40
        le32 0xFEEF04BD; le32 0x00010000
        le32 $(((major << 16) | minor)); le32 $((patch << 16)) # the file version
        le32 $(((major << 16) | minor)); le32 $((patch << 16)) # the product version
        for _ in 1 2 3 4 5 6 7; do le32 0; done
        le16 700; le16 0; le16 1; wide StringFileInfo
        le16 44; le16 6; le16 1; wide FileVersion; printf '\0\0'; wide "$2"
        le16 48; le16 6; le16 1; wide ProductVersion; wide "$3"
    } >"$work/SolmaraAddon.addon"
}

crlf() { printf '%s\r\n' "$@"; }

# A release of this CMakeLists version, add-on, guide title and changelog headings.
release() {
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(Solmara VERSION %s DESCRIPTION "x" LANGUAGES CXX)\n' \
        "$1" >"$work/CMakeLists.txt"
    addon "$2" "$3" "$4"
    crlf "$5" "=============" "" "YOUR FIRST LIGHT" >"$work/Solmara-README.txt"
    {
        crlf "# Changelog" ""
        shift 5
        for heading in "$@"; do crlf "$heading" "" "- A change." ""; done
    } >"$work/Solmara-CHANGELOG.txt"
}

failures=0
run_check() {
    cmake -DCMAKELISTS="$work/CMakeLists.txt" -DADDON="$work/SolmaraAddon.addon" \
        -DGUIDE="$work/Solmara-README.txt" -DCHANGELOG="$work/Solmara-CHANGELOG.txt" -P "$check" \
        >"$work/out" 2>&1
}
# expect NAME "passes" | "fails" MESSAGE...: the check's outcome and what its message says, each phrase.
expect() {
    local name=$1 outcome=$2
    shift 2
    local result=passes
    run_check || result=fails
    local said
    said=$(tr -s ' \n' ' ' <"$work/out")
    if [ "$result" != "$outcome" ]; then
        echo "FAIL: $name: the check $result: $said"
        failures=$((failures + 1))
        return
    fi
    local phrase
    for phrase in "$@"; do
        if [[ "$said" != *"$phrase"* ]]; then
            echo "FAIL: $name: the message does not say '$phrase': $said"
            failures=$((failures + 1))
        fi
    done
}

released=("## [1.2.3] - 2027-01-03" "## [1.2.2] - 2026-12-22")

release 1.2.3 1.2.3 1.2.3 1.2.3 "Solmara 1.2.3" "${released[@]}"
expect "one version everywhere" passes "the release says 1.2.3 everywhere" "(2027-01-03)"

release 1.2.3 1.2.2 1.2.3 1.2.3 "Solmara 1.2.3" "${released[@]}"
expect "the add-on's file version numbers" fails "the add-on's file version says 1.2.2"
release 1.2.3 1.2.3 1.2.2 1.2.3 "Solmara 1.2.3" "${released[@]}"
expect "the add-on's FileVersion text" fails "the add-on's FileVersion text says 1.2.2"
release 1.2.3 1.2.3 1.2.3 1.3.0 "Solmara 1.2.3" "${released[@]}"
expect "the add-on's ProductVersion text" fails "the add-on's ProductVersion text says 1.3.0"
release 1.2.3 1.2.3 1.2.3 1.2.3 "Solmara 1.2.2" "${released[@]}"
expect "the guide's title" fails "the guide's title says 1.2.2"
release 1.2.3 1.2.3 1.2.3 1.2.3 "Solmara 1.2.3" "## [1.2.2] - 2026-12-22"
expect "the changelog's newest section" fails "the changelog's newest section says 1.2.2"
release 1.3.0 1.2.3 1.2.3 1.2.3 "Solmara 1.2.3" "${released[@]}"
expect "CMakeLists.txt raised alone" fails "does not say 1.3.0 everywhere" "the add-on's file version says 1.2.3" \
    "the guide's title says 1.2.3" "the changelog's newest section says 1.2.3"

release 1.2.3 1.2.3 1.2.3 1.2.3 "Solmara 1.2.3" "## [Unreleased]" "${released[@]}"
expect "an Unreleased section on top" fails "the changelog's newest section is \"Unreleased\"" \
    "\"## [1.2.3] - YYYY-MM-DD\""
release 1.2.3 1.2.3 1.2.3 1.2.3 "Solmara 1.2.3" "## [1.2.3]" "## [1.2.2] - 2026-12-22"
expect "a release without its date" fails "the changelog's newest section, 1.2.3, has no date"

release 1.2.3 1.2.3 1.2.3 1.2.3 "Solmara 1.2.3" "${released[@]}"
printf 'MZ no resources here' >"$work/SolmaraAddon.addon"
expect "an add-on without a version resource" fails "the add-on's file version states no version" \
    "the add-on's FileVersion text states no version"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the version check passes the one release and fails each of the nine others"
