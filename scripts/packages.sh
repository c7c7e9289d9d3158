# The Debian packages each job needs; sourced by the job scripts.
# shellcheck shell=bash
build_packages=(cmake ninja-build g++ make ca-certificates libimgui-dev pkg-config)
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev wine64)
