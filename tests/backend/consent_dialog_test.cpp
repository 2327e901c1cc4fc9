/*
 * Shows the consent dialog with short, very long and unbroken texts, and checks the result on the
 * geometry in the draw list, without reading pixels. Every letter must lie wholly in one of five
 * nodes, and each node must hold at least one letter of readable height. Together these catch text
 * that spills over, disappears or is shrunk too far.
 */
#include "backend/prompts/consent_dialog.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_rect.h"
#include "support/test_world.h"

namespace DrennicSDK {
namespace {

using namespace engine;

/// Where a node of the dialog lies on the screen.
Rect OnScreen(const Node& node) {
    // Two opposite corners are enough as long as the node is not rotated.
    const Rect bounds = UiRect::BoundsOf(&node);
    const Vec3 low = node.LocalToWorld(Vec3(bounds.Min(), 0));
    const Vec3 high = node.LocalToWorld(Vec3(bounds.Max(), 0));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Holds(const Rect& area, Vec3 point) {
    // Half a pixel of slack absorbs rounding: with an edge at 100, a corner at 100.4 is inside and
    // one at 100.6 is not.
    return point.x >= area.Min().x - 0.5f && point.x <= area.Max().x + 0.5f &&
           point.y >= area.Min().y - 0.5f && point.y <= area.Max().y + 0.5f;
}

TEST(ConsentDialog, TextsFromTheBackendStayInTheirPlacesAtASizeThatCanBeRead) {
    const auto many = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    // The long cases differ in kind: 300 times 20 characters with spaces to wrap at, 5000 without
    // any, a long button label, and characters of three and two bytes in UTF-8, where bytes and
    // letters differ in number.
    const struct {
        std::string message, ok;
    } cases[] = {
        {"We keep your progress.", "OK"},
        {many("Our terms, in full. ", 300), "OK"},
        {many("x", 5000), "OK"},
        {"We keep your progress.", many("I accept ", 500)},
        {many("\xE2\x82\xAC", 1500), many("\xC3\xA9", 3000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 20) + " / " + c.ok.substr(0, 20));
        // A new world for each case keeps the former dialog's letters out of the list.
        support::TestWorld world;
        world.Load(R"([{"components": {"Camera": {}}}])");
        Node& dialog = Scene::Current().Instantiate(LoadAsset<Template>("ConsentDialog"));
        dialog.Require<ConsentDialog>().Show("Privacy", c.message, "Terms", "Policy", c.ok);
        world.Step();
        DrawList list;
        SystemOf<RenderSystem>().CollectWorld(list);

        // Letters are the quads cut out of a distance field, six corners each.
        std::vector<std::span<const FlatVertex>> letters;
        for (const FlatBatch& batch : list.FlatBatches())
            for (uint32_t first = 0; batch.brush.edge > 0 && first < batch.count; first += 6)
                letters.push_back(list.FlatVertices().subspan(batch.first + first, 6));
        /// How many letters lie wholly in the node, and how high the highest of them stands.
        const auto lettersIn = [&](const char* path) {
            const Rect area = OnScreen(*dialog.Find(path));
            int count = 0;
            float highest = 0;
            for (const auto corners : letters) {
                // The extremes start reversed, so the first corner replaces both.
                float top = -1e9f, bottom = 1e9f;
                bool isInside = true;
                for (const FlatVertex& corner : corners) {
                    top = std::max(top, corner.position.y);
                    bottom = std::min(bottom, corner.position.y);
                    isInside = isInside && Holds(area, corner.position);
                }
                // A letter with even one corner outside counts for no node, which the sum at the
                // end brings to light.
                if (!isInside) continue;
                ++count;
                highest = std::max(highest, top - bottom);
            }
            return std::pair(count, highest);
        };
        int placed = 0;
        for (const char* path :
             {"Panel/Ribbon", "Panel/Card", "Panel/Terms", "Panel/Privacy", "Panel/Accept"}) {
            const auto [count, highest] = lettersIn(path);
            EXPECT_GT(count, 0) << path;
            // Capitals of the smallest size that can still be read stand some ten pixels high.
            EXPECT_GT(highest, 10) << path;
            placed += count;
        }
        // A letter outside all five nodes makes the sum too small, and one that lies in two of
        // them makes it too large.
        EXPECT_EQ(placed, std::ssize(letters)) << "letters out of their places";
    }
}

}  // namespace
}  // namespace DrennicSDK
