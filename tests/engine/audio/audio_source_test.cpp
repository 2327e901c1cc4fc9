/*
 * Plays clips through an `AudioSource` in a test world and looks at the list of sounds that
 * reached the world's sound device. Entries stay in the list after they stop, so the index tells
 * which call started a sound: 0 and 1 come from `Play`, 2 from the one-shot.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/assets/data_asset.h"
#include "support/test_world.h"

namespace engine {
namespace {

TEST(AudioSource, PlayCutsOffAOneShotOverlapsAndAFadeReachesOnlyThePlayingClip) {
    support::TestWorld world;
    world.Load(R"([{"name": "Music", "components": {"AudioSource": {"clip": "music_city", "loop": true}}}])");
    auto& source = world.At<AudioSource>("Music");
    const auto& sounds = world.sound.sounds;

    source.Play();
    source.Play();
    source.PlayOneShot(&LoadAsset<AudioClip>("click"));
    source.TweenVolume(0.25f, 0.5f);
    // Longer than the fade of half a second, so the volume has reached its goal exactly.
    world.Run(1);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_FALSE(sounds[0].playing);
    EXPECT_TRUE(sounds[1].playing && sounds[1].settings.loop);
    EXPECT_EQ(sounds[1].settings.volume, 0.25f);
    EXPECT_TRUE(sounds[2].playing && !sounds[2].settings.loop);
    EXPECT_EQ(sounds[2].settings.volume, 1);

    source.SetClip(&LoadAsset<AudioClip>("stack"));
    source.SetPitch(2);
    // Once the clip is changed, a new pitch must not reach the sound started with the old one.
    EXPECT_EQ(sounds[1].settings.pitch, 1);

    world.SetFocus(false);
    source.GetNode().Destroy();
    world.Step();
    EXPECT_TRUE(world.sound.paused);
    EXPECT_FALSE(sounds[1].playing);
}

}  // namespace
}  // namespace engine
