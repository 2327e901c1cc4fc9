#include "engine/core/handle.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> free;
};

/// Never destroyed: handles in static storage may ask after their target until the very end.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back());
    _life._slot = slots.free.back();
    _life._generation = *_life._slot;
    slots.free.pop_back();
}

Object::~Object() {
    ++*_life._slot;
    AllSlots().free.push_back(_life._slot);
}

}  // namespace engine
