#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace autoplay {

/// How a playthrough has gone so far. Times are game time since it began.
struct Report {
    bool IsClean() const { return errors == 0 && moneyUnaccounted == 0 && itemsUnaccounted == 0; }
    /// One line. What has not happened in this playthrough is null.
    std::string ToJson() const;

    bool finished = false;
    double seconds = 0;
    std::optional<double> firstSale;
    std::optional<double> tutorialEnd;
    double longestPurchaseGap = 0;
    double longestWalk = 0;
    /// The longest that anybody went to and fro over the same few metres.
    double longestToAndFro = 0;
    /// How far each figure in the store reaches out from its middle as it is drawn, by the name of its model.
    std::map<std::string, double> reach;
    /// The most that two people as they are drawn, each a circle of its reach, were inside each other, or a
    /// person was inside a fixture.
    double deepestOverlap = 0;
    /// Payments that a price took while the bot was not on its way to buy its area.
    int paymentsInPassing = 0;
    /// The share of the time since the tutorial in which two to four areas were on sale. Not in the JSON.
    double timeWithChoice = 0;
    int errors = 0;
    /// The largest difference that any balance has shown.
    std::int64_t moneyUnaccounted = 0;
    int itemsUnaccounted = 0;
};

}  // namespace autoplay
