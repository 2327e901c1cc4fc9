#pragma once

#include "bot/store.h"

namespace autoplay {

/// One trip: where to stand, and what to do there.
struct Errand {
    enum class Kind { Wait, Buy, Upgrade, Collect, Serve, Fetch, Stock, ClearGarbage, ThrowAway };

    Kind kind = Kind::Wait;
    /// The area, pile, checkout or other fixture that the kind implies.
    const Component* target = nullptr;
    Vec3 spot = kZero;
    /// For an upgrade.
    const Track* track = nullptr;

    template <class T>
    const T& Target() const {
        return dynamic_cast<const T&>(*target);
    }
};

}  // namespace autoplay
