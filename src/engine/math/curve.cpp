/*
 * Interpolates linearly between time-ordered keys, which `Read` takes from JSON and checks.
 */
#include "engine/math/curve.h"

#include "engine/assets/fields.h"

namespace engine {

float Curve::Evaluate(float time) const {
    // Strictly later than `time`, so the divisor below is above zero, and of keys that share a
    // time the last one counts from that time on.
    const auto next = std::ranges::find_if(_keys, [time](Vec2 key) { return key.x > time; });
    if (next == _keys.begin()) return _keys.front().y;
    if (next == _keys.end()) return _keys.back().y;
    const Vec2 previous = next[-1];
    return Lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}

void Curve::Read(const JsonValue& json) {
    if (json.IsNumber())
        _keys = {Vec2(0, json.AsFloat())};
    else
        field_values::Read(json, _keys);
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, [](Vec2 key) { return key.x; }))
        throw ContentError("expected keys in order of time");
}

}  // namespace engine
