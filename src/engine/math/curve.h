#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

class JsonValue;

/// A value over time: straight lines between keys, level beyond the first and the last. Content writes it as
/// [[time, value], ...], or as one number for a constant.
class Curve {
public:
    Curve(std::initializer_list<Vec2> keys = {{0, 0}, {1, 1}}) : _keys(keys) {}

    float Evaluate(float time) const;
    void Read(const JsonValue& json);

private:
    std::vector<Vec2> _keys;
};

}  // namespace engine
