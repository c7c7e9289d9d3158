#include "platform/virtual_slot.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A foreign object as the add-on meets one: a table pointer first, fields after it.
struct ForeignObject {
    void** vtable;
    int field;
};

int addToField(ForeignObject* self, int amount) {
    return self->field + amount;
}
int negateField(ForeignObject* self, int) {
    return -self->field;
}

TEST(VirtualSlot, CallsTheOperationInTheNamedSlotWithTheObjectFirst) {
    std::array<void*, 30> table{};
    table[3] = reinterpret_cast<void*>(&negateField);
    table[27] = reinterpret_cast<void*>(&addToField);
    ForeignObject object{table.data(), 40};

    EXPECT_EQ((platform::callSlot<27, int(ForeignObject*, int)>(&object, 2)), 42);
    EXPECT_EQ((platform::callSlot<3, int(ForeignObject*, int)>(&object, 0)), -40);
}

} // namespace
