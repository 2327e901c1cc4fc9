/*
 * Builds a scene as JSON text, with fixtures to walk round, and the spots in front of them where
 * walkers start.
 */
#include "support/nav_yard.h"

#include <fmt/format.h>

namespace support {

NavYard::NavYard() {
    constexpr float kGap = 1.1f;
    nodes = R"([{"name": "Floor", "components": {"NavFloor": {"size": [50, 0, 60]}}})";
    auto addFixture = [this, count = 0](float x, float z, float width, float depth) mutable {
        // The trigger reaches 1 beyond the obstacle on each side, so a spot 0.6 from its edge lies
        // inside.
        nodes += fmt::format(R"(, {{"name": "Fixture{}", "position": [{}, 0, {}], "components": {{
            "NavObstacle": {{"size": [{}, 1, {}]}}, "BoxTrigger": {{"size": [{}, 2, {}]}}}}}})",
                             count++, x, z, width, depth, width + 2, depth + 2);
    };

    // Each wall is 24 wide, so they cover -25 to -1 and 1 to 25 and leave a passage of 2.
    for (const float x : {-13.f, 13.f}) addFixture(x, 0, 24, 0.3f);
    for (const float z : {5.f, 9.f, 13.f}) {
        for (const float x : {-10.f, -5.f, 0.f, 5.f, 10.f}) {
            addFixture(x, z, 3.2f, 1.2f);
            for (const float along : {-kGap, 0.f, kGap}) spots.emplace_back(x + along, 0, z - 1.2f);
        }
    }
    for (const float z : {-3.f, -6.f, -9.f}) {
        addFixture(-5, z, 1.2f, 2);
        for (int place = 0; place < 7; ++place)
            spots.emplace_back(-3.8f + kGap * static_cast<float>(place), 0, z);
    }

    // Needs a spot per walker: the loops above make 45 + 21 = 66. Speeds cycle through 3 to 6.
    for (int i = 0; i < kWalkers; ++i)
        nodes += fmt::format(R"(, {{"name": "Walker{}", "position": [{}, 0, {}], "components": {{
            "NavAgent": {{"speed": {}}}, "CapsuleTrigger": {{"sensor": true, "center": [0, 1, 0]}}}}}})",
                             i, spots[i].x, spots[i].z, 3 + i % 4);
    nodes += "]";
}

}  // namespace support
