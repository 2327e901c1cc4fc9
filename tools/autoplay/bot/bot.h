#pragma once

#include "bot/pilot.h"
#include "bot/planner.h"

namespace autoplay {

/// Plays the running store by pointer input alone, from its construction to its destruction.
class Bot {
public:
    Bot(const Store& store, std::uint64_t seed);
    ~Bot() { _play.Stop(); }

    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    float LongestWalk() const { return _pilot.LongestWalk(); }
    /// What it is on its way to or doing; a `Wait` between errands.
    const Errand& Current() const { return _errand; }

private:
    Task Play();
    Routine GoTo(Errand errand);
    Routine Do(Errand errand);
    /// Stands still for as long as items go into or out of the hands.
    Routine HandOver(float patience);
    /// From the player's feet to where the fixtures meet him.
    Vec3 ShownOffset() const;

    const Store& _store;
    Planner _planner;
    Pilot _pilot;
    Errand _errand;
    Task _play;
};

}  // namespace autoplay
