# The Debian packages each job needs; sourced by the job scripts.
# shellcheck shell=bash
# The native build includes the sandbox program: Mesa's offscreen OpenGL for its headless replays, GLFW
# for its window, stb for its PNGs.
build_packages=(cmake ninja-build g++ make ca-certificates libimgui-dev pkg-config
    libosmesa6-dev libglfw3-dev libstb-dev)
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev wine64)
# The fuzz targets: clang 14 with libFuzzer and the sanitizer runtimes (g++ brings its own for the
# sanitizer builds of the native suite).
hardening_packages=(clang-14 libclang-rt-14-dev)
