/*
 * Renders a playthrough's figures as one line of JSON, with times that never came as null.
 */
#include "bot/report.h"

#include <fmt/format.h>

namespace autoplay {

std::string Report::ToJson() const {
    const auto orNull = [](std::optional<double> time) {
        return time ? fmt::format("{:.1f}", *time) : "null";
    };
    std::string reaches;
    // The map runs in name order, so equal figures give equal text. Only the first entry finds the
    // string empty and so gets no comma before it.
    for (const auto& [figure, distance] : reach)
        reaches += fmt::format("{}\"{}\": {:.3f}", reaches.empty() ? "" : ", ", figure, distance);
    // Doubled braces print single ones. 90 seconds come out as 1.50 game minutes.
    return fmt::format(
        R"({{"finished": {}, "game_minutes": {:.2f}, "first_sale_s": {}, "tutorial_s": {}, )"
        R"("longest_purchase_gap_s": {:.1f}, "longest_walk_s": {:.1f}, "longest_to_and_fro_s": {:.1f}, )"
        R"("reach": {{{}}}, "deepest_overlap": {:.3f}, "payments_in_passing": {}, )"
        R"("errors": {}, "money_unaccounted": {}, "items_unaccounted": {}}})",
        finished, seconds / 60, orNull(firstSale), orNull(tutorialEnd), longestPurchaseGap, longestWalk,
        longestToAndFro, reaches, deepestOverlap, paymentsInPassing, errors, moneyUnaccounted,
        itemsUnaccounted);
}

}  // namespace autoplay
