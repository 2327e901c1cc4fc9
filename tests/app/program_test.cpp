/*
 * Runs the built game on a virtual screen and judges it from outside: by the colours of pixels, by
 * the requests that a local backend receives, and by the files left in the data folder. Controls
 * takes the points to click from a headless world of the same game. A test may launch the game
 * several times; the data folder lives as long as the fixture, so a later run finds what an
 * earlier one saved. The game runs in real time, so what it does is mostly awaited with
 * Eventually.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/storage/data_folder.h"
#include "playtest/store_world.h"
#include "support/temp_folder.h"
#include "support/test_backend.h"
#include "virtual_desktop.h"

namespace app {
namespace {

using support::TestBackend;
using Pixel = Picture::Pixel;

const std::string kEvent = "/new/v2/data/event";
const std::string kSession = "/new/v2/data/session";

// Kinds of colour, wide enough to outlast a change of the palette or the light.
bool IsSky(Pixel p) {
    return p.b > 200 && p.b > p.r + 50;
}
bool IsFloor(Pixel p) {
    // Amber such as (240, 180, 60) passes here too, so a share of floor includes it.
    return p.r > 150 && p.r >= p.g && p.g > p.b + 10;
}
bool IsAmber(Pixel p) {
    return p.r > 200 && p.g > 120 && p.b < 130;
}
// Green tells red from amber: (230, 60, 50) is red, while (240, 180, 60) is not. White fails as
// well, by its green and blue.
bool IsRed(Pixel p) {
    return p.r > 180 && p.g < 130 && p.b < 130;
}
bool IsGreen(Pixel p) {
    return p.g > p.r + 40 && p.g > p.b + 40;
}

/// Where the settings' controls are on the screen, as a headless game lays them out. The points lie beside
/// the icons and knobs, on the control's own colour.
struct Controls {
    Controls() {
        playtest::StoreWorld world(15);
        world.Boot();
        const auto pointOn = [&](const std::string& path, float sideways) {
            const Node& node = world.NodeAt("Interface/Settings/" + path);
            return support::Finger::PointOn(node) + Vec2(sideways, 0);
        };
        settings = pointOn("Button", -27);
        // The pop-up is opened and given time to come to rest before its controls are located.
        support::Tap(world, settings);
        world.Run(1);
        close = pointOn("Pop-up/Panel/Close", 23);
        sound = pointOn("Pop-up/Panel/Sound/Track", -25);
        vibration = pointOn("Pop-up/Panel/Vibration/Track", -25);
    }

    Vec2 settings, close, sound, vibration;
};

/// The game as a player gets it: the real program in a real window, on an empty data folder.
class Program : public testing::Test {
protected:
    Program() {
        // The game inherits the environment when it is launched, so all of this must be set before
        // Launch. The null driver lets OpenAL run without a sound device.
        setenv("ALSOFT_DRIVERS", "null", true);
        // A host set by the shell, or by UseBackend in an earlier test of this process, would
        // otherwise reach the game.
        unsetenv("LEAF_BACKEND_HOST");
        // The message bus library, which SDL brings along on X11, keeps a buffer to the end.
        const std::string suppressions = scratch.PathOf("leaks");
        // The temporary stream closes the file at the end of the statement, so it is complete
        // before the game reads it.
        std::ofstream(suppressions) << "leak:libdbus-1.so\n";
        // In a build with LeakSanitizer, a reported leak makes the exit code non-zero, which Close
        // does not accept.
        setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + suppressions).c_str(), true);
    }

    void UseBackend() {
        setenv("LEAF_BACKEND_HOST", server.Host().c_str(), true);
        setenv("LEAF_BACKEND_CA_FILE", server.CaFile().c_str(), true);
        setenv("LEAF_BACKEND_APP_ID", TestBackend::kAppId, true);
        setenv("LEAF_BACKEND_SECRET", TestBackend::kSecret, true);
        // By convention this keeps a proxy named in the environment from taking the requests to
        // the local server.
        setenv("no_proxy", "127.0.0.1", true);
    }

    void Launch(const std::string& assets = ASSETS_DIR) {
        // On a second launch, emplace first destroys the former ChildProcess, which stops a game
        // that is still running.
        game.emplace(std::vector<std::string>{GAME_PROGRAM, "--assets", assets, "--data-dir", data.Path()});
    }
    [[nodiscard]] bool Shows(bool (*isColour)(Pixel), Vec2 point) const {
        return Eventually([&] { return isColour(desktop.Grab().At(point)); });
    }
    // Amber at the settings button is the sign that the store is up, so a test may click as soon
    // as this returns true.
    [[nodiscard]] bool Start() {
        Launch();
        return Shows(IsAmber, controls.settings);
    }
    [[nodiscard]] bool Close() {
        desktop.CloseWindows();
        // An empty result differs from 0, so a game that hangs, dies by a signal or exits with an
        // error fails here. The amber must then leave the screen, or the next Start could take the
        // old picture for the new game's.
        return game->Wait() == 0 &&
               Eventually([&] { return !IsAmber(desktop.Grab().At(controls.settings)); });
    }
    [[nodiscard]] bool OpenSettings() const {
        desktop.Click(controls.settings);
        return Shows(IsRed, controls.close);
    }

    std::string SavePath() const { return data.PathOf("preferences.sqlite"); }
    std::string SavedWallet() const {
        return std::string(Preferences(SavePath()).GetString("CurrencySaveData"));
    }

    // Members are destroyed in reverse order: the game ends while its desktop, server and folders
    // still exist. The desktop also sets DISPLAY when it is built, ahead of any launch.
    const Controls controls;
    support::TempFolder scratch;
    support::TempFolder data;
    TestBackend server;
    VirtualDesktop desktop{{540, 960}};
    std::optional<ChildProcess> game;
};

TEST_F(Program, DrawsTheStoreAndKeepsTheSettingsThroughARestart) {
    ASSERT_TRUE(Start());
    const Picture store = desktop.Grab();
    // Of the 540 x 960 = 518400 pixels, 0.3 is 155520 and 0.005 is 2592.
    EXPECT_GT(store.ShareOf(IsFloor), 0.3);
    EXPECT_GT(store.ShareOf(IsGreen), 0.005);
    EXPECT_LT(store.ShareOf(IsSky), 0.1) << "neither the loading screen nor the void";

    ASSERT_TRUE(OpenSettings());
    for (const Vec2 track : {controls.sound, controls.vibration}) {
        ASSERT_TRUE(Shows(IsGreen, track));
        desktop.Click(track);
        // The change is awaited before the next click, which shows that this click has taken
        // effect.
        ASSERT_TRUE(Shows([](Pixel p) { return !IsGreen(p); }, track));
    }
    ASSERT_TRUE(Close());
    EXPECT_EQ(SavedWallet(), R"({"_currencyValues":[200,0,0]})");

    // One is switched on again, which shows that the pop-up has come to rest and that both were off.
    ASSERT_TRUE(Start() && OpenSettings());
    desktop.Click(controls.sound);
    ASSERT_TRUE(Shows(IsGreen, controls.sound));
    EXPECT_FALSE(IsGreen(desktop.Grab().At(controls.vibration)));
    ASSERT_TRUE(Close());
    const Preferences saved(SavePath());
    // The fallback of -1 tells a setting that was not saved from one saved as 0.
    EXPECT_EQ(saved.GetInt("AudioState", -1), 1);
    EXPECT_EQ(saved.GetInt("VibrationState", -1), 0);
}

TEST_F(Program, WithoutABackendKeepsNoRecordThatCouldNeverBeSent) {
    ASSERT_TRUE(Start() && Close());
    EXPECT_EQ(DataFolder(data.Path()).Read("DRENNIC_REQUEST_QUEUE"), R"({"queue":[]})");
}

TEST_F(Program, OpensAndClosesItsRunAtTheBackendWhoseConfigurationOutlastsIt) {
    UseBackend();
    server.ServeConfigs({{"economy", R"({"StartMoney": 777})"}});
    ASSERT_TRUE(Start());
    // The session is reported when the run ends, so there must be no such request while the game
    // is open.
    EXPECT_THAT(server.Requests(kSession), testing::IsEmpty());
    ASSERT_TRUE(Close());
    EXPECT_EQ(SavedWallet(), R"({"_currencyValues":[777,0,0]})");
    EXPECT_TRUE(Eventually([&] { return server.Requests(kSession).size() == 1; }));

    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
        EXPECT_TRUE(request.isAuthentic) << request.path;
        paths.push_back(request.path);
    }
    // Requests beyond the first three don't matter here. With fewer, resize pads with empty
    // strings, and the comparison fails instead of reading past the end.
    paths.resize(3);
    EXPECT_THAT(paths, testing::ElementsAre("/new/v2/user", "/new/v2/open/init", "/new/v2/open"));

    // Start money is paid once, so it takes a new game to see the cached amount.
    server.Stop();
    std::filesystem::remove(SavePath());
    ASSERT_TRUE(Start() && Close());
    EXPECT_EQ(SavedWallet(), R"({"_currencyValues":[777,0,0]})");
}

TEST_F(Program, RecordsThatWereRefusedAreRetriedAndArriveAfterARestart) {
    UseBackend();
    server.Answer(kEvent, {500});
    // A retry is recognised by its body, which must be the same to the letter each time it is
    // sent.
    const auto timesSent = [&](const std::string& body) {
        return std::ranges::count(server.Requests(kEvent), body, &TestBackend::Request::body);
    };
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Eventually([&] { return !server.Requests(kEvent).empty(); }));
    const std::string refused = server.Requests(kEvent).front().body;
    ASSERT_TRUE(Eventually([&] { return timesSent(refused) >= 2; }));
    ASSERT_TRUE(Close());

    // Counted after the first game has ended, so a higher count later must come from the second
    // game, which sends a record that was kept on disk.
    const auto refusals = timesSent(refused);
    server.Answer(kEvent, {200});
    Launch();
    EXPECT_TRUE(Eventually([&] { return timesSent(refused) > refusals; }));
}

/// The height of the first line of text in the rows, and the widths of its strokes across its middle.
struct Lettering {
    int height = 0;
    std::vector<int> strokes;
};

// Takes the first row with ink and goes down to the last row before a gap; rows 400 to 448 give a
// height of 49. Without ink, first and last both equal bottom, so bottom must itself be a row of
// the picture, and the height is 1, not 0. That is why the caller looks at the strokes to see
// whether there is text.
Lettering FirstLineIn(const Picture& picture, int top, int bottom, bool (*isInk)(Pixel)) {
    const auto pixel = [&](int x, int y) { return picture.rowsFromTop[y * picture.size.x + x]; };
    const auto hasInk = [&](int y) {
        for (int x = 0; x < picture.size.x; ++x)
            if (isInk(pixel(x, y))) return true;
        return false;
    };
    int first = top;
    while (first < bottom && !hasInk(first)) ++first;
    int last = first;
    while (last + 1 < bottom && hasInk(last + 1)) ++last;

    Lettering lettering{last - first + 1, {}};
    const int middle = (first + last) / 2;
    // x goes one past the last column so that a run touching the right edge is closed too; the
    // bounds test comes first, so no pixel is read there. In a row of 8 with ink at 2 to 4 and 6
    // to 7, the strokes are 3 and 2.
    for (int x = 0, run = 0; x <= picture.size.x; ++x) {
        if (x < picture.size.x && isInk(pixel(x, middle))) {
            ++run;
        } else if (run > 0) {
            lettering.strokes.push_back(std::exchange(run, 0));
        }
    }
    return lettering;
}

TEST_F(Program, ADebugBuildWarnsInLargeBoldRedLetters) {
    const std::string assets = scratch.PathOf("assets");
    // The flag is changed in a copy, so the assets that the other tests use stay as they are.
    std::filesystem::copy(ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::string settingsPath = assets + "/data/GameSettings.json";
    std::string settings = (std::stringstream() << std::ifstream(settingsPath).rdbuf()).str();
    const std::string flag = R"("isDebugBuild": false)";
    // The search is for the exact text, spacing included; were it absent, replace would throw at
    // npos.
    ASSERT_NE(settings.find(flag), std::string::npos);
    settings.replace(settings.find(flag), flag.size(), R"("isDebugBuild": true)");
    std::ofstream(settingsPath) << settings;

    // The warning's box takes the middle 250 rows.
    const int top = 960 / 2 - 125;
    Launch(assets);
    ASSERT_TRUE(Shows(IsAmber, controls.settings));
    ASSERT_TRUE(
        Eventually([&] { return !FirstLineIn(desktop.Grab(), top, top + 250, IsRed).strokes.empty(); }));

    const Lettering line = FirstLineIn(desktop.Grab(), top, top + 250, IsRed);
    // 0.7 * 70 is 49, so 46 to 52 rows pass.
    EXPECT_NEAR(line.height, 0.7 * 70, 3) << "capitals of the font at size 70";
    ASSERT_GE(line.strokes.size(), 6u) << "DO NOT";
    // The median is used so that a few strokes widened by a diagonal or a curve do not decide. At
    // a height of 49 the limit is 6.37: bold stems of about 8 pass, regular ones of about 4 do
    // not.
    std::vector<int> strokes = line.strokes;
    std::ranges::sort(strokes);
    // The bold face's stems are about a sixth of its capitals' height, the regular one's a twelfth.
    EXPECT_GT(strokes[strokes.size() / 2], 0.13 * line.height) << testing::PrintToString(strokes);
    ASSERT_TRUE(Close());
}

}  // namespace
}  // namespace app
