/*
 * Plays a crowded store and draws it offscreen, to hold its frames to limits on memory
 * allocations, triangles and draw calls.
 */
#include "playtest/busy_store.h"

#include <gtest/gtest.h>

#include "desktop/window/offscreen_view.h"
#include "support/allocations.h"

namespace playtest {
namespace {

class BusyStoreInView : public testing::Test {
protected:
    BusyStoreInView() {
        // The same view in fewer pixels.
        store.screen.size /= 10;
        view.Preload();
    }

    // Declared before the view, so it is built first and destroyed last.
    BusyStore store;
    desktop::OffscreenView view;
};

TEST_F(BusyStoreInView, AUsualFrameAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "under the sanitizers, routines do not reuse their memory";
#endif
    constexpr int kFrames = 240;
    const auto frame = [this] {
        store.Play();
        view.Draw();
    };
    int framesThatAllocate = 0;
    // Counts a frame once, however often it allocates; fewer than 48 of the 240 may.
    for (int i = 0; i < kFrames; ++i) framesThatAllocate += support::AllocationsDuring(frame) > 0;

    // Somebody's arrival allocates, as does a list that grows longer than it ever was.
    EXPECT_LT(framesThatAllocate, kFrames / 5);
    // An empty store would pass the limit above without proving anything.
    EXPECT_GT(store.TakeCensus().walking, 10);
}

TEST_F(BusyStoreInView, ANeglectedPileKeepsItWithinItsTriangles) {
    store.NeglectPile(3000);
    const desktop::DrawCounts counts = view.Draw();

    // Makes sure that the pile is really there before the limits on drawing it mean something.
    EXPECT_GE(store.TakeCensus().bundles, 3000);
    EXPECT_LT(counts.triangles, 70'000);
    EXPECT_LT(counts.shadowTriangles, counts.triangles * 2 / 3);
    EXPECT_LT(counts.drawCalls, 100);
}

}  // namespace
}  // namespace playtest
