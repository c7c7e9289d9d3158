#pragma once

// Lets the compiler check printf-style arguments. mingw-w64 builds use the C99-conforming printf of its
// runtime (gnu_printf), the native build glibc's.
#if defined(__MINGW32__)
#define SOLMARA_PRINTF_FORMAT(formatIndex, firstArgument)                                                    \
    __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#else
#define SOLMARA_PRINTF_FORMAT(formatIndex, firstArgument)                                                    \
    __attribute__((format(printf, formatIndex, firstArgument)))
#endif
