#pragma once

#include "memory/search_plan.h"

#include <cstdint>

namespace Tavo::search_detail {

// Each searches the range once for up to groupCapacity planned patterns and writes, for each, the lowest
// matching offset or -1. Both give the same answers; they differ only in the filter that picks candidates
// for the exact comparison.

// Baseline x86-64: compares every byte with the few exact anchor values that the patterns share, queues the
// 64-byte blocks that hold one and looks at each such byte's neighbours before the exact comparison.
void searchGroupSse2(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                     std::int32_t rangeLength, std::int32_t* offsets) noexcept;

// Only where processorSupportsAvx2(): looks every byte up in nibble tables that hold all the patterns at
// once, 64 window positions per step, and confirms the hits without leaving the loop.
void searchGroupAvx2(const PatternPlan* plans, int count, const std::uint8_t* rangeStart,
                     std::int32_t rangeLength, std::int32_t* offsets) noexcept;

} // namespace Tavo::search_detail
