# The Debian packages each job needs; sourced by the job scripts.
# shellcheck shell=bash
# The native build includes the sandbox program: Mesa's offscreen OpenGL for its headless replays, GLFW
# for its window, stb for its PNGs.
build_packages=(cmake ninja-build g++ make ca-certificates libimgui-dev pkg-config
    libosmesa6-dev libglfw3-dev libstb-dev)
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev wine64)
