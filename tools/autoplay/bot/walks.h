#pragma once

#include <deque>
#include <vector>

#include "framework/prelude.h"

namespace engine {
class NavAgent;
}

namespace autoplay {

/// Who it is, where, and where it goes, in words.
std::string Describe(const NavAgent& agent);

/// Watches everybody who walks, as a player would see them: how long each walks to one place, and how long
/// it goes to and fro over the same few metres.
class Walks {
public:
    /// Who walks about; those who were watched before keep what was seen of them.
    void Watch(const std::vector<const NavAgent*>& walkers);
    /// Once a frame.
    void Observe();

    /// What somebody has walked too long at, in words.
    Event<std::string_view> OnNews;

    double LongestWalk() const { return _longestWalk; }
    double LongestToAndFro() const { return _longestToAndFro; }

private:
    struct Sample {
        double time;
        Vec2 at;
        double walked;  ///< How far it had walked by then.
    };
    struct Walker {
        const NavAgent* agent;
        std::deque<Sample> samples;
        Vec2 at{0};
        double walked = 0;
        /// Since when it has gone to and fro, while it does.
        std::optional<double> toAndFroSince;
        bool isToldOfWalk = false;
        bool isToldOfToAndFro = false;
    };

    void Follow(Walker& walker);
    /// How far apart the two samples furthest apart lie.
    static float WidthOf(const std::deque<Sample>& samples);

    std::vector<Walker> _walkers;
    double _longestWalk = 0;
    double _longestToAndFro = 0;
};

}  // namespace autoplay
