/*
 * Takes a sound save from a short game, spoils values in it and starts the game on the result.
 * SaveOfAGameUnderWay reads the save into a map, Damage::Spoil replaces a value in a copy of it,
 * and Play writes that copy to a new database, boots a world on it and hands the world to a check.
 * With the whole save spoiled, the game has to start and run; with a single key spoiled, it has to
 * get as far as a sale.
 */
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "bot/playthrough.h"
#include "engine/storage/preferences_file.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"
#include "support/temp_folder.h"

namespace playtest {
namespace {

using Value = Preferences::Value;
using Save = std::map<std::string, Value>;

constexpr int kFramesPerSecond = 15;

/// What one kind of damage makes of a stored text, and of a stored number.
struct Damage {
    void Spoil(Value& value) const {
        const auto* text = std::get_if<std::string>(&value);
        // ofText still reads the old text inside value; its result is complete before the
        // assignment overwrites that text.
        value = text ? ofText(*text) : ofNumber;
    }

    const char* name;
    std::function<Value(const std::string&)> ofText;
    Value ofNumber;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

auto NumbersBecome(std::string what) {
    // A run of digits is replaced as a whole, and a minus sign before it stays. With "x" in quotes
    // as the replacement, {"a":12} becomes {"a":"x"}.
    return [what](const std::string& text) { return std::regex_replace(text, std::regex("[0-9]+"), what); };
}

const Damage kDamages[] = {
    {"CutOff", [](const std::string& text) { return text.substr(0, text.size() / 2); }, ""},
    {"WrongType", [](const std::string&) { return 7; }, "seven"},
    {"WrongFieldType", NumbersBecome(R"("x")"), R"({"x":1})"},
    {"Negative", NumbersBecome("-2147483648"), std::numeric_limits<int>::min()},
    {"Huge", NumbersBecome("2147483647"), std::numeric_limits<int>::max()},
    {"BeyondRange", NumbersBecome("99999999999999999999"), std::numeric_limits<std::int64_t>::max()},
};

/// All that the game stores in the first minute after the tutorial, for a player with money to spend.
Save SaveOfAGameUnderWay() {
    const support::TempFolder folder;
    {
        // The block ends this world before its file is opened again for reading.
        StoreWorld world(kFramesPerSecond, 1, folder.Path());
        SaveMoney(2000);
        world.Boot();
        autoplay::Playthrough play(1);
        EXPECT_TRUE(world.RunUntil([&] { return play.GetStore().IsTutorialDone(); }, 600));
        world.Run(60);
        for (const char* key : {"AudioState", "VibrationState", "ThrowObjectiveIndex"})
            world.preferences.SetInt(key, 1);
        SaveGarbageObjectivesDone();
    }
    Save save;
    PreferencesFile(folder.PathOf("preferences.sqlite")).ReadAll([&](std::string key, Value value) {
        save.emplace(std::move(key), std::move(value));
    });
    return save;
}

/// Starts the game on that save. A record that cannot be read may be reported, and nothing else.
void Play(const Save& save, const std::function<void(StoreWorld&, const autoplay::Store&)>& check) {
    const support::TempFolder folder;
    {
        PreferencesFile file(folder.PathOf("preferences.sqlite"));
        file.Begin();
        for (const auto& [key, value] : save) file.Put(key, value);
        file.End();
    }
    StoreWorld world(kFramesPerSecond, 1, folder.Path());
    world.Boot();
    // Each also accepts an empty list, so damage that goes unreported passes as well.
    EXPECT_THAT(world.TakeErrors(), testing::Each(testing::HasSubstr("is damaged")));
    const autoplay::Playthrough play(1);
    check(world, play.GetStore());
}

TEST(DamagedSave, WithAllKeysDamagedAtOnceTheGameStillStarts) {
    const Save sound = SaveOfAGameUnderWay();
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        Save save = sound;
        for (auto& [key, value] : save) damage.Spoil(value);
        Play(save, [](StoreWorld& world, const autoplay::Store&) { world.Run(10); });
    }
}

class LongDamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(LongDamagedSave, WithAnyOneKeyDamagedTheGameGoesOnToASale) {
    const Save sound = SaveOfAGameUnderWay();
    ASSERT_GT(sound.size(), 50u);
    std::map<std::string, int> familySizes;
    for (const auto& [key, value] : sound) {
        // Of many records that are alike, a few stand for the rest; but every area that is bought has its
        // turn.
        const auto* text = std::get_if<std::string>(&value);
        const bool isBought = text && text->starts_with(R"({"isPurchased":true)");
        // Keys count as one family up to their first underscore, or as a whole without one: of
        // a_1, a_2 and a_3 the last is skipped. Bought areas are tested first, so they do not use
        // up the two turns of their family.
        if (!isBought && ++familySizes[key.substr(0, key.find('_'))] > 2) continue;
        SCOPED_TRACE(key);
        Save save = sound;
        GetParam().Spoil(save[key]);
        Play(save, [](StoreWorld& world, const autoplay::Store& store) {
            EXPECT_TRUE(
                world.RunUntil([&] { return store.MoneyInPiles() > 0 && store.IsTutorialDone(); }, 300));
        });
    }
}

// Test names come from PrintTo by way of PrintToStringParamName, so a new Damage needs a unique
// name of letters and digits.
INSTANTIATE_TEST_SUITE_P(, LongDamagedSave, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
