#pragma once

#include "host/effect_runtime.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace testing_support {

// A host effect runtime for unit tests: a real object with a table of virtual operations, whose keyboard
// queries (slots 12 and 13) answer from two sets and record every query in order.
class FakeEffectRuntime {
public:
    enum class Query { Down, Pressed };

    FakeEffectRuntime();
    FakeEffectRuntime(const FakeEffectRuntime&) = delete;
    FakeEffectRuntime& operator=(const FakeEffectRuntime&) = delete;

    host::EffectRuntime* runtime() { return &object_.runtime; }

    std::set<std::uint32_t> held;
    std::set<std::uint32_t> pressed;
    std::vector<std::pair<Query, std::uint32_t>> queries;

    // What the add-on is handed: the table pointer first, then the way back to this fake.
    struct Object {
        host::EffectRuntime runtime;
        FakeEffectRuntime* owner;
    };

private:
    Object object_;
};

} // namespace testing_support
