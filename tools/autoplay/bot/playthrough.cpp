/*
 * Keeps watch over the bot's play and gathers what it sees into one report: times, purchases,
 * overlaps, errors, and money or items that cannot be accounted for. Watch drives it once a frame,
 * and the per-frame steps work on lists of figures, obstacles and walkers that Audit renews every
 * so often. Close stops the clock but goes on stepping the world, since the last checks are
 * settled by the same coroutine.
 */
#include "bot/playthrough.h"

#include <set>

#include <fmt/format.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_box.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/unlocking/purchasable_world_object.h"
#include "game/walking/figure_reach.h"

namespace autoplay {

namespace {

constexpr double kAuditInterval = 10;
/// Two figures drawn further than this into each other, or one into a fixture, are told.
constexpr float kToldOverlap = 0.1f;

std::string DescribeFigure(const Node& figure) {
    if (const NavAgent* agent = figure.GetInParents<NavAgent>()) return Describe(*agent);
    const Vec3 at = figure.Position();
    return fmt::format("{} at ({:.1f}, {:.1f})", figure.Path(), at.x, at.z);
}

}  // namespace

// The entries of _levels match _store.tracks by index, which NotePurchases relies on. Areas
// already unlocked here are never announced as purchases.
Playthrough::Playthrough(std::uint64_t seed) : _bot(_store, seed) {
    for (const Area* area : _store.areas)
        if (!area->IsUnlocked()) _unbought.push_back(area);
    for (const Track& track : _store.tracks) _levels.push_back(track.level());
    Log::OnMessage.Add(this, &Playthrough::OnLog);
    _walks.OnNews.Add(this, [this](std::string_view news) { OnNews(news); });
    _watch = Watch();
}

// The coroutine and the log handler both use this object, so both are cut off before its members
// go.
Playthrough::~Playthrough() {
    _watch.Stop();
    Log::OnMessage.RemoveAll(this);
}

// Both loops wait for Observe calls that Watch makes even with the clock stopped, so step has to
// advance the world or they never end.
Report Playthrough::Close(const std::function<void()>& step) {
    _isClockRunning = false;
    while (!_accounts.IsQuiet()) step();
    Audit();
    while (!_inventory.IsSettled()) step();

    for (const Inventory::Item* item : _inventory.Lost()) OnNews("lost: " + item->GetNode().Path());
    _report.itemsUnaccounted = static_cast<int>(_inventory.Lost().size());
    return _report;
}

Task Playthrough::Watch() {
    for (;;) {
        co_await NextFrame();
        _accounts.Observe();
        _inventory.Observe();
        if (!_isClockRunning) continue;
        KeepTime();
        MeasureCrowding();
        // Once everything is bought this stops, or the longest purchase gap would go on growing.
        if (!_report.finished) NotePurchases();
        // _nextAudit starts at zero, so the first audit comes in the first quiet frame; until then
        // there are no figures to measure.
        if (Elapsed() >= _nextAudit && _accounts.IsQuiet()) Audit();
    }
}

void Playthrough::KeepTime() {
    _report.seconds = Time::Now() - _start;
    if (!_report.firstSale && _accounts.SaleCount() > 0) {
        _report.firstSale = Elapsed();
        OnNews("first sale");
    }
    if (!_wasTutorialDone && _store.IsTutorialDone()) {
        _wasTutorialDone = true;
        _report.tutorialEnd = Elapsed();
        OnNews("tutorial done");
    }
    // A share of frames, not of seconds: 30 frames with two to four areas on sale, out of 120
    // since the tutorial, give 0.25.
    if (_wasTutorialDone) {
        const int onSale = _store.AreasOnSale();
        _framesWithChoice += onSale >= 2 && onSale <= 4;
        _report.timeWithChoice = static_cast<double>(_framesWithChoice) / ++_framesSinceTutorial;
    }
    _walks.Observe();
    _report.longestWalk = std::max<double>(_bot.LongestWalk(), _walks.LongestWalk());
    _report.longestToAndFro = _walks.LongestToAndFro();
}

void Playthrough::MeasureCrowding() {
    float deepest = 0;
    std::set<std::pair<const void*, const void*>> deep;
    // Depth is the reach of both less the distance between them: 0.3 and 0.35 at 0.5 apart give
    // 0.15, which is told. Those standing clear come out negative and leave deepest at zero.
    const auto measure = [&](float depth, const Figure& figure, const void* other,
                             const auto& describeOther) {
        deepest = std::max(deepest, depth);
        if (depth <= kToldOverlap) return;
        deep.emplace(figure.node, other);
        // Told only in the frame in which a pair gets too deep; a pair that parts and meets again
        // is told again.
        if (!_deep.contains({figure.node, other}))
            OnNews(fmt::format("drawn {:.3f} into each other: {} and {}", depth, DescribeFigure(*figure.node),
                               describeOther()));
    };
    for (auto figure = _figures.begin(); figure != _figures.end(); ++figure) {
        if (!figure->node->IsActive()) continue;
        const Vec2 position = OnGround(figure->node->Position());
        for (auto other = figure + 1; other != _figures.end(); ++other)
            if (other->node->IsActive())
                measure(
                    figure->reach + other->reach - glm::distance(position, OnGround(other->node->Position())),
                    *figure, other->node, [&] { return DescribeFigure(*other->node); });
        for (const NavObstacle* obstacle : _obstacles)
            if (obstacle->IsActive())
                measure(figure->reach - obstacle->WorldFootprint().DistanceTo(position), *figure, obstacle,
                        [&] { return obstacle->GetNode().Path(); });
    }
    _deep = std::move(deep);
    _report.deepestOverlap = std::max<double>(_report.deepestOverlap, deepest);
}

void Playthrough::NotePurchases() {
    const auto announce = [this](std::string_view what, int price) {
        _lastPurchase = Elapsed();
        OnNews(fmt::format("{:<20} for {:>4}   takings so far {:>5}", what, price, _accounts.Takings()));
    };
    // Measured before this frame's purchases move _lastPurchase, so that the gap they end counts
    // in full.
    _report.longestPurchaseGap = std::max(_report.longestPurchaseGap, Elapsed() - _lastPurchase);
    NotePaymentsInPassing();
    std::erase_if(_unbought, [&announce](const Area* area) {
        if (area->IsUnlocked()) announce(area->Id(), area->PriceData().MoneyAmount);
        return area->IsUnlocked();
    });
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const Track& track = _store.tracks[i];
        // A track may rise several levels in a frame: from 1 to 3 it announces level 2 at the cost
        // of offerAt(1), then level 3 at that of offerAt(2).
        for (int& level = _levels[i]; level < track.level(); ++level)
            announce(fmt::format("{} {}", track.name, level + 1), track.offerAt(level).cost);
    }
    _report.finished = _unbought.empty() && _store.IsEverythingBought();
}

/// A price that takes money while the bot is not on its way to buy its area has been set off by a walk past
/// it.
void Playthrough::NotePaymentsInPassing() {
    const Errand& errand = _bot.Current();
    for (const auto& [area, remaining] : _remaining) {
        // Every frame in which the price drops counts: 100 to 95 to 90 makes two.
        const bool isPaying = area->RemainingMoney() < remaining;
        if (isPaying && (errand.kind != Errand::Kind::Buy || errand.target != area) && !area->IsUnlocked()) {
            ++_report.paymentsInPassing;
            OnNews(fmt::format("charged in passing: {}", area->Id()));
        }
    }
    _remaining.clear();
    for (const Area* area : _unbought) _remaining.emplace_back(area, area->RemainingMoney());
}

void Playthrough::Audit() {
    _nextAudit = Elapsed() + kAuditInterval;
    // Keeps the largest discrepancy with its sign: after 3, -5 replaces it, and a later 4 does
    // not.
    if (const std::int64_t missing = _accounts.Unaccounted();
        std::abs(missing) > std::abs(_report.moneyUnaccounted)) {
        _report.moneyUnaccounted = missing;
        OnNews(fmt::format("money unaccounted for: {}", missing));
    }
    _inventory.TakeStock();

    // Pools grow, so there may be new walkers. One that is found in mid-trip knows for how long it has
    // walked.
    const std::vector<NavAgent*> agents = Scene::Current().FindAll<NavAgent>(true);
    _walks.Watch({agents.begin(), agents.end()});
    // The hired cashier stands in an obstacle of its own, which is a person rather than a fixture.
    _figures.clear();
    for (const SkinnedMeshRenderer* renderer : Scene::Current().FindAll<SkinnedMeshRenderer>(true)) {
        const Mesh* mesh = renderer->GetMesh();
        if (!mesh || !Units::IsFigure(*mesh)) continue;
        const Node& node = renderer->GetNode();
        const float reach = Units::FigureReach(node);
        // Reach is scaled by the node's world size along its x axis, so 0.3 at scale 2 becomes
        // 0.6; the report keeps the unscaled 0.3.
        _figures.push_back({&node, reach * glm::length(Vec3(node.WorldMatrix()[0]))});
        _report.reach[mesh->name] = reach;
    }
    _obstacles.clear();
    for (const NavObstacle* obstacle : Scene::Current().FindAll<NavObstacle>(true))
        if (!obstacle->GetNode().Get<SkinnedMeshRenderer>()) _obstacles.push_back(obstacle);
}

// Does not depend on the clock, so errors during Close count too.
void Playthrough::OnLog(std::string_view message, std::string_view, LogKind kind) {
    if (kind != LogKind::Error && kind != LogKind::Exception) return;
    ++_report.errors;
    OnNews(fmt::format("error: {}", message));
}

}  // namespace autoplay
