/*
 * Backs a fake runtime with a table of function pointers shared by all its instances, while the
 * key sets and the query log belong to each instance. A query arrives with a runtime pointer,
 * finds the owning fake through it, is logged, and then answers whether the key is in that fake's
 * set.
 */
#include "support/fake_effect_runtime.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace testing_support {
namespace {

using Object = FakeEffectRuntime::Object;
// ownerOf casts a runtime pointer to the Object around it, which works only while runtime is the
// first member of a standard-layout struct.
static_assert(std::is_standard_layout_v<Object> && offsetof(Object, runtime) == 0);

FakeEffectRuntime& ownerOf(host::EffectRuntime* runtime) {
    return *reinterpret_cast<Object*>(runtime)->owner;
}

bool isKeyDown(host::EffectRuntime* runtime, std::uint32_t keyCode) {
    FakeEffectRuntime& self = ownerOf(runtime);
    self.queries.emplace_back(FakeEffectRuntime::Query::Down, keyCode);
    return self.held.count(keyCode) != 0;
}

bool isKeyPressed(host::EffectRuntime* runtime, std::uint32_t keyCode) {
    FakeEffectRuntime& self = ownerOf(runtime);
    self.queries.emplace_back(FakeEffectRuntime::Query::Pressed, keyCode);
    return self.pressed.count(keyCode) != 0;
}

std::array<host::KeyQuery*, 66> makeTable() {
    std::array<host::KeyQuery*, 66> table{};
    table[host::runtimeSlot::isKeyDown] = &isKeyDown;
    table[host::runtimeSlot::isKeyPressed] = &isKeyPressed;
    return table;
}

// The slots the add-on never calls stay null, so a stray call fails loudly.
std::array<host::KeyQuery*, 66> table = makeTable();

} // namespace

FakeEffectRuntime::FakeEffectRuntime() : object_{{reinterpret_cast<void**>(table.data())}, this} {}

} // namespace testing_support
