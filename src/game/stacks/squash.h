#pragma once

#include "framework/prelude.h"

namespace ShopSystem {

/// The dip with which a fixture's model, which rests at scale 1, takes an item.
class Squash {
public:
    Squash(float depth, float duration) : _depth(depth), _duration(duration) {}

    /// Lets a squash that is running finish instead.
    void Play(Node& model);

private:
    float _depth;
    float _duration;
    Tween _running;
};

}  // namespace ShopSystem
