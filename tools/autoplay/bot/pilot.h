#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "framework/prelude.h"
#include "support/finger.h"

namespace engine {
class NavAgent;
}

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
    /// Steps off the goal of whoever is walking to where the player stands, as a person would.
    Routine MakeWay();
    /// Lifts the finger, and takes a moment to look.
    Routine Halt();
    Routine Tap(const Node* button);

    /// Without the time in which the game had taken control away.
    float LongestWalk() const { return _longestWalk; }

private:
    /// How the player is getting on towards the next corner, and where it steps aside to.
    struct Sidestep {
        float heldFor = 0;
        float nearest = std::numeric_limits<float>::max();
        double until = 0;
        Vec3 way{0};
        int tries = 0;
    };

    Routine TakeStick();
    /// Where to steer for the next corner, which lies `ahead`: round anybody who stands in the way.
    Vec3 Aim(Vec3 ahead, Sidestep& sidestep) const;
    void Steer(Vec3 direction);
    /// The nearest of the others who stands in the way ahead, if somebody does.
    std::optional<Vec3> InTheWay(Vec3 direction) const;
    /// Everybody who walks about but the player.
    std::vector<const NavAgent*> Others() const;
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
