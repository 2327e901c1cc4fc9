/*
 * Picks a random element or shuffles in place, for containers with a size and an index operator.
 * Unless the caller passes a generator, each call makes a short-lived one of its own.
 */
#pragma once

#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"

namespace TW::Kessit::Utilities::EnumerableExtensions {

/// Costs the world's generator one draw, however much is drawn from the result.
inline engine::RandomGenerator LocalGenerator() {
    return engine::RandomGenerator(engine::Random::Range(0, 1000));
}

template <class Items>
auto& RandomItem(Items& items) {
    if (std::empty(items)) {
        // Having `capacity()` is what tells a list from a fixed array here; it affects only the
        // message.
        throw std::out_of_range(requires { items.capacity(); }
                                    ? "Cannot select a random item from an empty list"
                                    : "Cannot select a random item from an empty array");
    }
    return items[LocalGenerator().Range(0, static_cast<int>(std::size(items)))];
}

/// Settles the last position first.
template <class Items>
void Shuffle(Items& items, engine::RandomGenerator& generator) {
    // The draw includes the last unsettled position, so an item may stay where it is. Three items
    // take two draws, from 0..2 and then from 0..1; the item left at the front needs none.
    for (int unsettled = static_cast<int>(std::size(items)); unsettled > 1; --unsettled)
        std::swap(items[generator.Range(0, unsettled)], items[unsettled - 1]);
}

template <class Items>
void Shuffle(Items& items) {
    engine::RandomGenerator generator = LocalGenerator();
    Shuffle(items, generator);
}

}  // namespace TW::Kessit::Utilities::EnumerableExtensions
