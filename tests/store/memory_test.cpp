/*
 * Runs a full store for more than four hours of game time, in turns of bot play and collecting the
 * piles, and compares the heap after the first hour with that after the fourth. Sounds are not
 * recorded, and the lists of requests and haptics are cleared in each round, so that they do not
 * count as growth.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "bot/bot.h"
#include "game/money/money_stack_area.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"

namespace playtest {
namespace {

/// The usual fake remembers every sound.
struct ForgetfulSoundDevice : SoundDevice {
    Voice Play(const std::string&, const VoiceSettings&) override { return Voice::None; }
    void Adjust(Voice, const VoiceSettings&) override {}
    void Stop(Voice) override {}
    bool IsPlaying(Voice) const override { return false; }
    void SetPaused(bool) override {}
    void Poll() override {}
};

double MegabytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // hblkhd adds the blocks that malloc maps separately, which uordblks leaves out.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(LongMemory, StaysFlatThroughFourHoursInTheFullStore) {
    StoreWorld world(15);
    world.Services().Make<SoundDevice, ForgetfulSoundDevice>();
    SaveFullStore();
    world.Boot();
    const autoplay::Store store;

    std::vector<double> afterEachHour;
    const double start = Time::Now();
    while (afterEachHour.size() < 4) {
        {
            const autoplay::Bot bot(store, 1);
            world.Run(120);
        }
        support::Finger().Release();
        for (const auto* pile : store.piles) ASSERT_TRUE(world.WalkTo(pile->GetNode().Position(), 60));
        world.http.requests.clear();
        world.device.haptics.clear();
        // A round ends past the mark, not on it, so sample n is taken at the first check later
        // than n times 3600 seconds.
        if (Time::Now() - start > 3600.0 * static_cast<double>(afterEachHour.size() + 1))
            afterEachHour.push_back(MegabytesInUse());
    }
    EXPECT_GT(world.Money(), 50'000) << "the store has been at work";
    // The pools may still meet a busier moment than any before.
    EXPECT_LT(afterEachHour.back() - afterEachHour.front(), 0.5)
        << fmt::to_string(fmt::join(afterEachHour, " "));
}

}  // namespace
}  // namespace playtest
