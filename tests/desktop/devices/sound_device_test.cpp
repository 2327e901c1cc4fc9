#include <cmath>
#include <fstream>
#include <numbers>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include "desktop/devices/openal_sound_device.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

using engine::Voice;

constexpr int kRate = 44100;
constexpr int kLoopback[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};

/// Listens to the real mix through OpenAL's loopback output.
class Sound : public testing::Test {
protected:
    struct Heard {
        float peak = 0;
        int cycles = 0;
    };

    /// A stereo file with a 440 Hz tone at half of full scale.
    std::string Tone(int seconds) const {
        std::string path = temp.PathOf(std::to_string(seconds) + ".ogg");
        SF_INFO format{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
        for (int i = 0; i < seconds * kRate; ++i) {
            const float sample = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / kRate));
            const float frame[] = {sample, sample};
            sf_writef_float(file, frame, 1);
        }
        sf_close(file);
        return path;
    }

    Heard Listen(int seconds, bool poll = true) {
        Heard heard;
        bool high = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (poll) device.Poll();
            float mix[kRate / 60][2];
            alcRenderSamplesSOFT(output, mix, kRate / 60);
            for (const auto& [left, right] : mix) {
                heard.peak = std::max(heard.peak, left);
                if (std::abs(left) > 0.05f) heard.cycles += !std::exchange(high, left > 0) && high;
            }
        }
        return heard;
    }

    support::TempFolder temp;
    ALCdevice* output = alcLoopbackOpenDeviceSOFT(nullptr);
    OpenAlSoundDevice device{output, kLoopback};
};

TEST_F(Sound, AnEffectPlaysOnceAtItsVolumeAndPitch) {
    const Voice voice = device.Play(Tone(2), {.volume = 0.5f, .pitch = 2});
    EXPECT_TRUE(device.IsPlaying(voice));
    const Heard heard = Listen(1);
    EXPECT_NEAR(heard.peak, 0.25f, 0.03f);
    EXPECT_NEAR(heard.cycles, 880, 2);
    EXPECT_EQ(Listen(1).cycles, 0);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(Sound, MusicLoopsWithoutAGapAndOutlastsAStallAndAFloodOfEffects) {
    const Voice music = device.Play(Tone(6), {.loop = true});
    EXPECT_NEAR(Listen(13).cycles, 13 * 440, 2);

    const std::string effect = Tone(1);
    for (int i = 0; i < 100; ++i) device.Play(effect, {.volume = 0});
    Listen(3, false);
    EXPECT_NEAR(Listen(1).cycles, 440, 2);

    device.Adjust(music, {.loop = false});
    Listen(8);
    EXPECT_FALSE(device.IsPlaying(music));
}

TEST_F(Sound, ABrokenFileOrAMissingOutputIsSilence) {
    std::ofstream(temp.PathOf("broken.ogg")) << "OggS and nothing more";
    EXPECT_EQ(device.Play(temp.PathOf("broken.ogg"), {}), Voice::None);

    OpenAlSoundDevice silent(nullptr, nullptr);
    EXPECT_FALSE(silent.IsPlaying(silent.Play(Tone(1), {})));
}

}  // namespace
}  // namespace desktop
