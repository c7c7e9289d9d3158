# One place for the project's warning policy: every warning we ask for is an error. The options are the C++
# compiler's; the resource compiler of the DLL's version resource knows none of them.
function(solmara_strict_warnings target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual
        -Wcast-align -Wformat=2 -Wimplicit-fallthrough>)
endfunction()
