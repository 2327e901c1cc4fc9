#pragma once

#include <vector>

#include "framework/prelude.h"

namespace TW::Kessit::Utilities {

/// Draws without putting back, by taking the marbles out of the caller's own list.
template <class T>
class MarbleBag {
public:
    explicit MarbleBag(std::vector<T>& list) : marbles(list) {}

    /// An empty bag gives `T`'s default.
    T PickRandom() {
        if (marbles.empty()) return T{};
        T marble = marbles[Random::Range(0, static_cast<int>(marbles.size()))];
        marbles.erase(std::ranges::find(marbles, marble));
        return marble;
    }

private:
    std::vector<T>& marbles;
};

}  // namespace TW::Kessit::Utilities
