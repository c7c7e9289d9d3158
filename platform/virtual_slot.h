#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

namespace platform {

// Calls operation `Slot` of a foreign object's table of virtual operations.
//
//   object -> [ table pointer | fields ... ]
//              table -> [ slot 0 | slot 1 | ... | slot N ]  each an 8-byte function pointer
//
// On x86-64 the object is simply the first argument, so `Signature` names it explicitly, for example
// callSlot<27, void(void*, void*)>(lightClass, block). Both reads go through memcpy: foreign memory is
// never read through a cast pointer.
template <std::size_t Slot, typename Signature, typename Object, typename... Args>
decltype(auto) callSlot(Object* object, Args&&... args) {
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    Signature* operation = nullptr;
    std::memcpy(&operation, static_cast<const char*>(table) + Slot * sizeof(void*), sizeof operation);
    return operation(object, std::forward<Args>(args)...);
}

} // namespace platform
