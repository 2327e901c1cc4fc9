#pragma once

#include <vector>

#include "engine/assets/data_asset.h"

namespace engine {

struct Clip;

/// Blends looping clips by one parameter, the ground speed. The clips run through their cycles together, at
/// the rate that keeps the feet from sliding.
///
/// Fields:
///   clips  [{"clip": "people/clips#walk", "threshold": 3.5}, ...], in rising order. A threshold is the speed
///   at
///          which its clip covers the ground when it plays as made; 0 for standing.
///   fade   seconds of cross-fade from what played before (0.2)
class LinearMixer : public DataAsset {
public:
    struct Entry {
        const Clip* clip = nullptr;
        float threshold = 0.f;

        void ListFields(Fields& fields);
    };

    /// The two clips that a parameter lies between; beyond the thresholds both are the outermost one.
    struct Mix {
        const Clip* lower;
        const Clip* upper;
        float upperWeight;
        float cyclesPerSecond;
    };

    void ListFields(Fields& fields) override;

    Mix MixAt(float parameter) const;

    std::vector<Entry> clips;
    float fade = 0.2f;
};

}  // namespace engine
