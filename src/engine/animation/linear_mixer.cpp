#include "engine/animation/linear_mixer.h"

#include <algorithm>
#include <functional>

#include "engine/assets/fields.h"
#include "engine/assets/model_rig.h"

namespace engine {
namespace {

/// Below this weight of the slowest gait a figure all but stands, and must not breathe at the rate of its
/// steps.
constexpr float kCreepWeight = 0.25f;

}  // namespace

REGISTER_TYPE(LinearMixer);

void LinearMixer::Entry::ListFields(Fields& fields) {
    fields("clip", clip);
    fields.Required("threshold", threshold);
}

void LinearMixer::ListFields(Fields& fields) {
    fields.Required("clips", clips);
    fields("fade", fade);
    if (clips.empty() ||
        std::ranges::adjacent_find(clips, std::greater_equal(), &Entry::threshold) != clips.end())
        throw ContentError("clips: there must be one or more, with rising thresholds");
}

LinearMixer::Mix LinearMixer::MixAt(float parameter) const {
    const auto above = std::ranges::upper_bound(clips, parameter, {}, &Entry::threshold);
    const Entry& lower = above == clips.begin() ? *above : above[-1];
    const Entry& upper = above == clips.end() ? lower : *above;
    const float weight =
        &lower == &upper ? 0.f : (parameter - lower.threshold) / (upper.threshold - lower.threshold);

    // The feet stay put when the mixed cycle lasts as long as the body takes to cover the mixed stride.
    const float stride =
        Lerp(lower.threshold * lower.clip->duration, upper.threshold * upper.clip->duration, weight);
    const float standingRate = lower.clip->duration > 0.f ? 1.f / lower.clip->duration : 0.f;
    const float walkingRate = stride > 0.f ? parameter / stride : standingRate;
    const float walking = lower.threshold == 0.f ? Clamp01(weight / kCreepWeight) : 1.f;
    return {lower.clip, upper.clip, weight, Lerp(standingRate, walkingRate, walking)};
}

}  // namespace engine
