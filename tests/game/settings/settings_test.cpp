/*
 * Taps through the settings pop-up and raises audio events, then reads what the test world
 * recorded: sounds, haptics and preferences. Start loads the scene and can be called again in the
 * same world, which stands for the next scene with the saved switches still in place. The sound
 * list keeps growing during a test, so checks look at its last entry, its length or a remembered
 * index.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/haptics/haptic_manager.h"
#include "game/audio/audio_system_controller.h"
#include "game/audio/audio_system_save_data.h"
#include "game/events/game_events.h"
#include "game/settings/settings_pop_up_ui_controller.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace {

using namespace AudioSystem;
using namespace testing;

struct SettingsTestInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Bind(LoadAsset<AudioSystemDataSO>("SO/Audio/Audio System Data"));
        // Needs a root node named Settings. In the scene text it comes after the installer's own
        // node, so all nodes must be in place before bindings are installed.
        container.Bind(*GetNode().Find("/Settings")->Get<Settings::UI::SettingsPopUpUiController>());
    }
};
REGISTER_TYPE(SettingsTestInstaller);

struct SoundAndSettings : Test {
    support::TestWorld world;

    // Left to the tests instead of a constructor, because one calls it twice and another needs no
    // scene at all.
    void Start() {
        world.Load(R"([{"components": {"SettingsTestInstaller": {}, "HapticManager": {}}},
            {"name": "Audio", "template": "services/audio"}, {"name": "Settings", "template": "ui/settings"}])");
        world.Run(1);
    }

    void Tap(const std::string& path) {
        support::Tap(world, world.NodeAt("Settings/" + path));
        // Gives the pop-up time to finish opening or closing before the next look.
        world.Run(0.4);
    }

    bool IsOpen() { return world.NodeAt("Settings/Pop-up").IsActive(); }
    /// The icon in front of a switch, as it shows now.
    std::vector<const Sprite*> ShownIcons(const std::string& toggle) {
        // Collects the active icons of both states, so a switch that shows two icons or none fails
        // a comparison with a single sprite.
        std::vector<const Sprite*> shown;
        for (const char* state : {"On", "Off"})
            if (const Node& icon = world.NodeAt("Settings/Pop-up/Panel/" + toggle + "/" + state + "/Icon");
                icon.IsActive())
                shown.push_back(icon.Require<Image>().GetSprite());
        return shown;
    }
    // Needs at least one sound. After Start the music has provided it.
    const auto& LastSound() const { return world.sound.sounds.back(); }
};

TEST_F(SoundAndSettings, OneTapOpensThePopUpHoweverItWasClosed) {
    Start();
    // Close stands at both ends of the list so that opening is also tried right after the button
    // did the closing.
    for (const char* closer : {"Pop-up/Panel/Close", "Button", "Pop-up/Panel/Close"}) {
        Tap("Button");
        EXPECT_TRUE(IsOpen());
        Tap(closer);
        EXPECT_FALSE(IsOpen()) << closer;
    }

    Tap("Button");
    // These two taps skip the wait in Tap, so the pop-up is reopened while it is still closing.
    // The panel must not shrink away, and the end of the interrupted closing must not hide it a
    // second later.
    support::Tap(world, world.NodeAt("Settings/Pop-up/Panel/Close"));
    support::Tap(world, world.NodeAt("Settings/Button"));
    EXPECT_GT(world.NodeAt("Settings/Pop-up/Panel").LocalScale().x, 0.5f);
    world.Run(1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(SoundAndSettings, SwitchesActAtOnceAndAreStillSetInTheNextScene) {
    Start();
    Tap("Button");
    // Counted before the switches are touched. Neither the two taps, nor the reload with its
    // music, nor the tap that opens the pop-up again may add a sound.
    const std::size_t soundCount = world.sound.sounds.size();
    Tap("Pop-up/Panel/Sound");
    Tap("Pop-up/Panel/Vibration");
    EXPECT_FALSE(world.At<AudioSource>("Audio/Music").IsPlaying());
    // The fallback is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(world.preferences.GetInt("AudioState", 1), 0);
    EXPECT_EQ(world.preferences.GetInt("VibrationState", 1), 0);

    Start();
    Tap("Button");
    EXPECT_EQ(world.sound.sounds.size(), soundCount);
    EXPECT_TRUE(world.NodeAt("Settings/Pop-up/Panel/Sound/Off/Track").IsActive());
    EXPECT_THAT(ShownIcons("Sound"), ElementsAre(&LoadAsset<Sprite>("icon_sound_off")));
    EXPECT_THAT(ShownIcons("Vibration"), ElementsAre(&LoadAsset<Sprite>("icon_vibration_off")));

    Tap("Pop-up/Panel/Sound");
    EXPECT_THAT(ShownIcons("Sound"), ElementsAre(&LoadAsset<Sprite>("icon_sound")));
    // Switching sound back on has to start the music again, and audibly.
    EXPECT_THAT(LastSound().file, HasSubstr("music_city"));
    EXPECT_GT(LastSound().settings.volume, 0);
    Tap("Pop-up/Panel/Vibration");
    EXPECT_THAT(ShownIcons("Vibration"), ElementsAre(&LoadAsset<Sprite>("icon_vibration")));
    EXPECT_THAT(LastSound().file, HasSubstr("click"));
    // Exactly one haptic in the whole test, from switching vibration on. Switching it off gave
    // none.
    EXPECT_THAT(world.device.haptics, ElementsAre(HapticPreset::MediumImpact));
}

TEST_F(SoundAndSettings, ASoundCutsOffTheLastUnlessItIsAOneShot) {
    Start();
    Invoke(GameEvents::OnPlayAudio, CustomAudioType::Stack, false, 1.2f);
    // Remembers the index, because later sounds take over the end of the list.
    const std::size_t stack = world.sound.sounds.size() - 1;
    EXPECT_FLOAT_EQ(LastSound().settings.pitch, 1.2f);

    // The second argument marks a one-shot, which plays over the stacking sound. The click below
    // leaves it out and so cuts that sound off.
    Invoke(GameEvents::OnPlayAudio, CustomAudioType::Unlock, true);
    EXPECT_EQ(LastSound().settings.pitch, 1);
    EXPECT_TRUE(world.sound.sounds[stack].playing);
    Invoke(GameEvents::OnPlayAudio, CustomAudioType::Click);
    EXPECT_FALSE(world.sound.sounds[stack].playing);
}

TEST_F(SoundAndSettings, MusicChangesAtTheBottomOfAFade) {
    Start();
    const float volume = LastSound().settings.volume;
    world.At<AudioSystemController>("Audio").ChangeMusic(CustomMusicType::InBusiness);
    // Half the volume is gone after 0.125 s while the old track still plays. The new one must wait
    // for the bottom of the fade and be back at the full former volume by 0.625 s.
    world.Run(0.125);
    EXPECT_THAT(LastSound().file, HasSubstr("music_city"));
    EXPECT_NEAR(LastSound().settings.volume, volume / 2, 0.03);
    world.Run(0.5);
    EXPECT_THAT(LastSound().file, HasSubstr("music_business"));
    EXPECT_EQ(LastSound().settings.volume, volume);
}

TEST_F(SoundAndSettings, TheAudioRecordKeepsItsStoredForm) {
    // The text is compared whole, so a renamed or reordered field fails here. Players' stored
    // settings depend on that form.
    AudioSystemSaveData().TriggerMusicToggle(false);
    EXPECT_EQ(world.preferences.GetString("AudioSystemSaveData"),
              R"({"canPlayAudio":true,"canPlayMusic":false})");
}

}  // namespace
