/*
 * Plays real files through the OpenAL sound device and measures what comes out. The output is a
 * loopback device: it makes sound only when Listen asks for samples, so seconds of sound pass
 * without waiting for them. Tone writes a file of known pitch and loudness, Play starts it, and
 * Listen returns the peak and the number of cycles to compare. The last tests use broken files and
 * a device without an output, which must stay silent and name a bad file in the log.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include "desktop/devices/openal_sound_device.h"
#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

using engine::Voice;

constexpr int kRate = 44100;
// Pairs of a name and a value, ended by 0. They must match the buffer in Listen, which takes two
// floats for each sample.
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
        // Named after its length alone, so a second tone of the same length replaces the first.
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

    // Renders 60 frames a second of 735 samples each. Without `poll` the device is left alone, as
    // when the game stalls.
    Heard Listen(int seconds, bool poll = true) {
        Heard heard;
        bool high = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (poll) device.Poll();
            float mix[kRate / 60][2];
            alcRenderSamplesSOFT(output, mix, kRate / 60);
            for (const auto& [left, right] : mix) {
                heard.peak = std::max(heard.peak, left);
                // Counts each change from low to high. Samples within 0.05 of zero are skipped, so
                // that faint noise around a crossing is not counted and silence gives 0.
                if (std::abs(left) > 0.05f) heard.cycles += !std::exchange(high, left > 0) && high;
            }
        }
        return heard;
    }

    support::TempFolder temp;
    ALCdevice* output = alcLoopbackOpenDeviceSOFT(nullptr);
    // Takes `output` as it is built, so it must be declared after it.
    OpenAlSoundDevice device{output, kLoopback};
};

TEST_F(Sound, AnEffectPlaysOnceAtItsVolumeAndPitch) {
    // Half volume on a tone of half scale peaks at 0.25. Double pitch turns 440 Hz into 880 and
    // two seconds of tone into one, so the next second is silent.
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
    // Thirteen seconds pass the end of the file at 6 and 12. Six seconds hold 2640 whole cycles,
    // so the ends join smoothly, and a gap would show as missing cycles.
    EXPECT_NEAR(Listen(13).cycles, 13 * 440, 2);

    const std::string effect = Tone(1);
    // At volume 0 the effects compete with the music for voices without disturbing the count.
    for (int i = 0; i < 100; ++i) device.Play(effect, {.volume = 0});
    Listen(3, false);
    EXPECT_NEAR(Listen(1).cycles, 440, 2);

    device.Adjust(music, {.loop = false});
    // What is left of the current pass is at most six seconds, so eight are enough for the music
    // to end.
    Listen(8);
    EXPECT_FALSE(device.IsPlaying(music));
}

TEST_F(Sound, ABrokenFileOrAMissingOutputIsSilence) {
    std::ofstream(temp.PathOf("broken.ogg")) << "OggS and nothing more";
    EXPECT_EQ(device.Play(temp.PathOf("broken.ogg"), {}), Voice::None);

    OpenAlSoundDevice silent(nullptr, nullptr);
    EXPECT_FALSE(silent.IsPlaying(silent.Play(Tone(1), {})));
}

TEST_F(Sound, ADamagedFileIsNamedInTheLogOnceWithOrWithoutAnOutput) {
    /// Overwrites a share of a copy of `path` from `from` on, or cuts it off there.
    const auto damaged = [](const std::string& path, const char* name, double from, double to, bool cut) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const auto at = [&](double share) { return static_cast<std::size_t>(share * bytes.size()); };
        if (cut)
            bytes.resize(at(from));
        else
            std::fill(bytes.begin() + at(from), bytes.begin() + at(to), '\0');
        std::string copy = std::filesystem::path(path).replace_filename(name);
        std::ofstream(copy, std::ios::binary) << bytes;
        return copy;
    };
    const struct {
        std::string file;
        // The text that must follow the file's name in the message.
        const char* problem;
        bool isHeard;  ///< What comes before the damage.
        bool isNamedWithoutOutput;
    } cases[] = {
        {damaged(Tone(2), "garbage.ogg", 0, 1, false), "is not a readable sound: ", false, true},
        {damaged(Tone(2), "cut.ogg", 0.5, 1, true), "is not a readable sound: ", false, true},
        {damaged(Tone(8), "holed_music.ogg", 0.5, 0.7, false), "is damaged: its sound breaks off after ",
         true, false},
    };

    std::vector<std::string> errors;
    engine::Log::OnMessage.Add(this, [&](std::string_view message, std::string_view, engine::LogKind kind) {
        if (kind == engine::LogKind::Error) errors.emplace_back(message);
    });
    OpenAlSoundDevice silent(nullptr, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        errors.clear();
        // Played twice, since a bad file must be named only the first time.
        for (int i = 0; i < 2; ++i) {
            device.Play(c.file, {});
            // Nine seconds outlast the eight of the holed music, so the damaged place is reached.
            // More than 100 cycles is well short of a whole second of tone, but cannot be a mere
            // click.
            EXPECT_EQ(Listen(c.isHeard ? 9 : 1).cycles > 100, c.isHeard);
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::StartsWith(c.file + " " + c.problem));

        errors.clear();
        // This device names the files again, so each device remembers for itself what it has
        // reported. The hole in the music goes unnoticed here, as nothing plays up to it.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(silent.Play(c.file, {}), Voice::None);
        EXPECT_EQ(errors.size(), c.isNamedWithoutOutput ? 1u : 0u);
    }
    engine::Log::OnMessage.RemoveAll(this);
}

}  // namespace
}  // namespace desktop
