#include "memory/code_byte_frequency.h"

#include <array>

namespace Tavo {
namespace {

// Counted over the .text sections of Debian 12's /usr/bin/node (built by clang) and
// x86_64-linux-gnu-lto-dump-12 (built by g++), 47 MB of code. 0x00, 0xFF, 0x48, 0x89 and 0x8B lead; most
// bytes of the 0x90 to 0xAF rows are about 250 times rarer than 0x00.
constexpr std::array<std::uint32_t, 256> partsPerMillion = {
    116733, 18556, 8646, 4690,  7082,  4235,  2334,  2891,
    10802,  1683,  1171, 1496,  2064,  1312,  902,   36100, // 0?
    7939,   2173,  901,  931,   1706,  1175,  879,   1043,
    4400,   986,   656,  717,   1028,  807,   588,   9212, // 1?
    4357,   921,   577,  613,   13103, 1000,  563,   642,
    2584,   2881,  786,  840,   900,   770,   2067,  730, // 2?
    2872,   6296,  547,  753,   1158,  1003,  594,   629,
    2447,   4594,  662,  1561,  2152,  2303,  661,   1011, // 3?
    6831,   18211, 1381, 2491,  10655, 8037,  1463,  2099,
    60172,  13255, 915,  987,   18321, 6016,  768,   924, // 4?
    3409,   733,   823,  2392,  3042,  4578,  1514,  1660,
    2028,   654,   623,  2667,  2794,  4548,  1619,  1392, // 5?
    2051,   519,   681,  1614,  796,   1032,  10181, 666,
    1884,   517,   994,  672,   1198,  805,   1232,  1587, // 6?
    2225,   602,   945,  1251,  7019,  5549,  1341,  1158,
    2057,   666,   677,  1341,  1954,  2483,  1130,  1907, // 7?
    5180,   2351,  777,  14011, 13187, 15585, 1191,  1467,
    2296,   39210, 472,  32125, 748,   10079, 749,   838, // 8?
    4448,   447,   694,  581,   1062,  1497,  610,   571,
    1773,   1494,  464,  493,   702,   997,   474,   440, // 9?
    1735,   396,   388,  525,   517,   558,   649,   458,
    1772,   476,   609,  520,   766,   506,   421,   769, // A?
    2069,   424,   425,  527,   807,   1224,  2746,  2735,
    4001,   1826,  3312, 1042,  1237,  1847,  4431,  3757, // B?
    12299,  4953,  2655, 4734,  3258,  2069,  3940,  6287,
    2956,   2375,  1092, 722,   2777,  807,   956,   1041, // C?
    3148,   1368,  2823, 1266,  966,   991,   1121,  1011,
    2121,   875,   1022, 1392,  779,   818,   1126,  1962, // D?
    3014,   1191,  1769, 1444,  1347,  1856,  1520,  2738,
    18887,  8158,  1438, 2699,  2220,  1384,  1617,  2749, // E?
    2696,   1187,  2019, 1835,  1052,  1096,  4062,  2426,
    4112,   1876,  2640, 2412,  2635,  3174,  7222,  65180, // F?

};

constexpr std::uint32_t totalPartsPerMillion = [] {
    std::uint32_t sum = 0;
    for (const std::uint32_t parts : partsPerMillion) {
        sum += parts;
    }
    return sum;
}();

} // namespace

std::uint32_t codeByteFrequency(std::uint8_t value) noexcept {
    return partsPerMillion[value];
}

std::uint32_t maskedCodeByteFrequency(std::uint8_t value, std::uint8_t mask) noexcept {
    if (mask == 0xFF) {
        return partsPerMillion[value];
    }
    if (mask == 0x00) { // wildcard bytes are the common case; spare them the loop
        return totalPartsPerMillion;
    }
    std::uint32_t sum = 0;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (((byte ^ value) & mask) == 0) {
            sum += partsPerMillion[byte];
        }
    }
    return sum;
}

} // namespace Tavo
