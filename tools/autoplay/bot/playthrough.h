#pragma once

#include <set>

#include "bot/accounts.h"
#include "bot/bot.h"
#include "bot/inventory.h"
#include "bot/report.h"
#include "bot/walks.h"
#include "engine/core/log.h"

namespace engine {
class NavAgent;
class NavObstacle;
class Node;
}  // namespace engine

namespace autoplay {

/// The bot at play, with someone looking over its shoulder who keeps the time and the books. Make one once
/// the store is running, step the world, and destroy it before the world.
///
///     Playthrough play(seed);
///     world.RunUntil([&] { return play.IsFinished(); }, 3600);
///     const Report report = play.Close([&] { world.Step(); });
class Playthrough {
public:
    explicit Playthrough(std::uint64_t seed);
    ~Playthrough();

    /// A purchase, a milestone or something amiss, in words.
    Event<std::string_view> OnNews;

    const Store& GetStore() const { return _store; }
    double Elapsed() const { return _report.seconds; }
    bool IsFinished() const { return _report.finished; }

    /// Stops the clock, and steps the world for the few seconds that a last check of money and items takes.
    Report Close(const std::function<void()>& step);

private:
    Task Watch();
    void KeepTime();
    void NotePurchases();
    void NotePaymentsInPassing();
    void MeasureCrowding();
    void Audit();
    void OnLog(std::string_view message, std::string_view origin, LogKind kind);

    Store _store;
    Accounts _accounts{_store};
    Inventory _inventory;
    Bot _bot;

    Report _report;
    double _start = Time::Now();
    double _lastPurchase = 0;
    double _nextAudit = 0;
    int _framesSinceTutorial = 0;
    int _framesWithChoice = 0;
    bool _isClockRunning = true;
    bool _wasTutorialDone = _store.IsTutorialDone();
    std::vector<const Area*> _unbought;
    /// What was left to pay for each of them a frame ago.
    std::vector<std::pair<const Area*, int>> _remaining;
    std::vector<int> _levels;
    Walks _walks;
    /// Everybody in the store, as drawn, and the fixtures that they keep out of.
    struct Figure {
        const Node* node;
        float reach;
    };
    std::vector<Figure> _figures;
    std::vector<const NavObstacle*> _obstacles;
    /// The figures, and the figures or fixtures, that were drawn too far into each other a frame ago.
    std::set<std::pair<const void*, const void*>> _deep;
    Task _watch;
};

}  // namespace autoplay
