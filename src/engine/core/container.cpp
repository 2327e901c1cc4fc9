/*
 * Keeps instances in a vector indexed by a slot number per type, the same in all containers, and
 * tears down owned objects through `Clear`.
 */
#include "engine/core/container.h"

#include "engine/assets/asset.h"
#include "engine/core/type_name.h"

namespace engine {

void Container::Clear() {
    while (!_owned.empty()) {
        const Owned newest = std::move(_owned.back());
        _owned.pop_back();
        // Emptied before `newest` dies at the end of the pass, so its destructor still finds older
        // objects here.
        _instances[newest.slot] = nullptr;
    }
    _instances.clear();
}

std::size_t Container::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void Container::ThrowUnbound(const std::type_info& type) {
    throw ContentError("no installer binds a " + SimpleTypeName(type));
}

void Container::Set(std::size_t slot, void* instance) {
    if (slot >= _instances.size()) _instances.resize(slot + 1);
    _instances[slot] = instance;
}

}  // namespace engine
