#include "bot/walks.h"

#include <fmt/format.h>

#include "engine/navigation/nav_agent.h"

namespace autoplay {
namespace {

/// Where somebody is looked at, and over how long a stretch: one who walks at least this far in it, over
/// ground no wider than a part of that, goes to and fro.
constexpr double kSampleInterval = 0.25;
constexpr double kStretch = 3;
constexpr double kLeastWalked = 3;
constexpr double kWidthShare = 0.5;
/// A step longer than this in a frame is a jump, as when a walker comes back from its pool.
constexpr float kJump = 2;
/// Walking longer than this, or to and fro longer than that, is told.
constexpr double kLongWalk = 30;
constexpr double kLongToAndFro = 5;

}  // namespace

std::string Describe(const NavAgent& agent) {
    const Vec3 at = agent.GetNode().Position();
    const Vec3 to = agent.Destination();
    return fmt::format("{} at ({:.1f}, {:.1f}) going to ({:.1f}, {:.1f})", agent.GetNode().Path(), at.x, at.z,
                       to.x, to.z);
}

float Walks::WidthOf(const std::deque<Sample>& samples) {
    float widest = 0;
    for (auto first = samples.begin(); first != samples.end(); ++first)
        for (auto second = first + 1; second != samples.end(); ++second)
            widest = std::max(widest, glm::distance(first->at, second->at));
    return widest;
}

void Walks::Watch(const std::vector<const NavAgent*>& walkers) {
    for (const NavAgent* agent : walkers)
        if (std::ranges::none_of(_walkers, [agent](const Walker& walker) { return walker.agent == agent; }))
            _walkers.push_back({agent});
}

void Walks::Observe() {
    for (Walker& walker : _walkers) Follow(walker);
}

void Walks::Follow(Walker& walker) {
    const NavAgent& agent = *walker.agent;
    const double now = Time::Now();
    const Vec2 at = OnGround(agent.GetNode().Position());
    const float step = glm::distance(at, std::exchange(walker.at, at));
    if (!agent.GetNode().IsActive() || !agent.IsActive() || !agent.IsWalking() || step > kJump) {
        walker.samples.clear();
        walker.toAndFroSince.reset();
        walker.isToldOfWalk = walker.isToldOfToAndFro = false;
        return;
    }

    _longestWalk = std::max<double>(_longestWalk, agent.TripTime());
    if (agent.TripTime() > kLongWalk && !std::exchange(walker.isToldOfWalk, true))
        OnNews(fmt::format("{:.0f} s walking to one place: {}", kLongWalk, Describe(agent)));

    if (!walker.samples.empty()) walker.walked += step;
    if (!walker.samples.empty() && now < walker.samples.back().time + kSampleInterval) return;
    walker.samples.push_back({now, at, walker.walked});
    while (walker.samples.size() > 2 && walker.samples[1].time <= now - kStretch) walker.samples.pop_front();
    const Sample& first = walker.samples.front();
    if (first.time > now - kStretch + 1e-6) return;

    const double walked = walker.walked - first.walked;
    if (walked < kLeastWalked || WidthOf(walker.samples) > kWidthShare * walked) {
        walker.toAndFroSince.reset();
        walker.isToldOfToAndFro = false;
        return;
    }
    if (!walker.toAndFroSince) walker.toAndFroSince = first.time;
    const double toAndFro = now - *walker.toAndFroSince;
    _longestToAndFro = std::max(_longestToAndFro, toAndFro);
    if (toAndFro > kLongToAndFro && !std::exchange(walker.isToldOfToAndFro, true))
        OnNews(fmt::format("{:.0f} s to and fro: {}", kLongToAndFro, Describe(agent)));
}

}  // namespace autoplay
