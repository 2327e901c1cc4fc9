#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "framework/prelude.h"
#include "support/finger.h"

namespace Units::Players {
class Player;
}

namespace autoplay {

/// The bot's one finger: it drags the joystick and taps buttons, with a person's reaction time.
class Pilot {
public:
    Pilot(const Units::Players::Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

    Vec3 Position() const;

    /// Steers as near to the goal as one can get. The finger stays on the stick, for whatever comes next.
    Routine WalkTo(Vec3 goal);
    /// Lifts the finger, and takes a moment to look.
    Routine Halt();
    Routine Tap(const Node* button);

    /// Without the time in which the game had taken control away.
    float LongestWalk() const { return _longestWalk; }

private:
    Routine TakeStick();
    void Steer(Vec3 direction);
    std::optional<Vec2> FindGrip() const;
    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(_random); }

    const Units::Players::Player& _player;
    /// Its own, so that the game's draws do not depend on the bot's.
    std::mt19937_64 _random;
    support::Finger _finger;
    Vec2 _grip{0};
    float _longestWalk = 0;
};

}  // namespace autoplay
