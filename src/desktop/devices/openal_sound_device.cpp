/*
 * Plays sound files through a fixed set of OpenAL channels, each holding one voice at a time. Play
 * finds a slot, then either plays samples that are decoded once and kept, or streams a longer
 * file; the voice it returns is the handle for later calls. Without an output `_mixer` is null:
 * nothing is heard, Play returns Voice::None and the other calls have no effect. Poll must run
 * regularly, as a stream falls silent once its queued pieces are used up.
 */
#include "desktop/devices/openal_sound_device.h"

#include <algorithm>
#include <map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "desktop/devices/openal_channel.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

using engine::Voice;
using engine::VoiceSettings;

constexpr size_t kChannelCount = 24;
/// About five seconds of stereo sound.
constexpr size_t kMaxSamplesKeptWhole = 450'000;

/// The sound drivers fill standard error with complaints about every output that is not there.
ALCdevice* OpenDefaultOutputQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* output = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return output;
}

struct OutputCloser {
    void operator()(ALCdevice* output) const { alcCloseDevice(output); }
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

}  // namespace

/// Everything that exists only while there is an output.
class OpenAlSoundDevice::Mixer {
public:
    static std::unique_ptr<Mixer> For(ALCdevice* device, const int* attributes) {
        // Owned at once, so that the device is closed on the early return too. A null device leads
        // to a null context and hence to no mixer.
        Output output(device);
        Context context(output ? alcCreateContext(device, attributes) : nullptr);
        if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
        return std::make_unique<Mixer>(std::move(output), std::move(context));
    }

    using Output = std::unique_ptr<ALCdevice, OutputCloser>;
    using Context = std::unique_ptr<ALCcontext, OutputCloser>;
    Mixer(Output output, Context context) : _output(std::move(output)), _context(std::move(context)) {}

    /// Throws std::runtime_error when the file holds no sound that can be played.
    Voice Play(const std::string& file, const VoiceSettings& settings) {
        Slot& slot = SlotToUse();
        // A file that cannot be opened throws here before the channel is touched, so the slot's
        // earlier sound and voice remain.
        Start(slot.channel, file, settings);
        slot.loop = settings.loop;
        // Numbers are not reused, so a voice whose slot has been taken over matches no slot.
        return slot.voice = Voice{++_voicesStarted};
    }

    OpenAlChannel* ChannelOf(Voice voice) {
        const auto slot = std::ranges::find(_slots, voice, &Slot::voice);
        // Unused slots hold Voice::None, so a search for it can succeed and must be refused here.
        return voice == Voice::None || slot == _slots.end() ? nullptr : &slot->channel;
    }

    void SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_output.get()); }

    void Feed() {
        for (Slot& slot : _slots) slot.channel.Feed();
    }

private:
    struct Slot {
        OpenAlChannel channel;
        Voice voice = Voice::None;
        bool loop = false;
    };

    /// An idle slot, or else that of the oldest sound that would end by itself.
    Slot& SlotToUse() {
        // false sorts before true, and lower voices are older: among playing one-shots 5 and 7 and
        // loop 3, the choice is 5. If every slot is looping, the oldest loop gives way.
        return *std::ranges::min_element(_slots, {}, [](const Slot& slot) {
            return std::tuple(slot.channel.IsPlaying(), slot.loop, slot.voice);
        });
    }

    void Start(OpenAlChannel& channel, const std::string& file, const VoiceSettings& settings) {
        if (!_decoded.contains(file)) {
            SoundFile sound(file);
            if (sound.SampleCount() > kMaxSamplesKeptWhole) return channel.Stream(std::move(sound), settings);
            std::vector<float> samples(sound.SampleCount());
            _decoded[file].Fill(sound, sound.Read(samples, false));
        }
        channel.Play(_decoded[file], settings);
    }

    // The order matters, as members are destroyed in reverse: the channels let go of the buffers
    // before these are deleted, and both need the context, which must go before its device.
    Output _output;
    Context _context;
    std::map<std::string, OpenAlBuffer> _decoded;
    std::array<Slot, kChannelCount> _slots;
    std::uint64_t _voicesStarted = 0;
};

OpenAlSoundDevice::OpenAlSoundDevice() : OpenAlSoundDevice(OpenDefaultOutputQuietly(), nullptr) {}

OpenAlSoundDevice::OpenAlSoundDevice(ALCdevice* output, const int* attributes)
    : _mixer(Mixer::For(output, attributes)) {}

OpenAlSoundDevice::~OpenAlSoundDevice() = default;

Voice OpenAlSoundDevice::Play(const std::string& file, const VoiceSettings& settings) {
    // A failed file is not tried again, so its error is logged once.
    if (_unplayable.contains(file)) return Voice::None;
    try {
        if (_mixer) return _mixer->Play(file, settings);
        // Nothing is heard without an output, but a damaged file is named all the same.
        if (_checked.insert(file).second) SoundFile{file};
    } catch (const std::runtime_error& error) {
        _unplayable.insert(file);
        engine::Log::Error(fmt::format("{} is not a readable sound: {}", file, error.what()));
    }
    return Voice::None;
}

void OpenAlSoundDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    // IsPlaying is true only with a mixer and a matching slot, so neither pointer needs a test.
    if (IsPlaying(voice)) _mixer->ChannelOf(voice)->Adjust(settings);
}

void OpenAlSoundDevice::Stop(Voice voice) {
    if (IsPlaying(voice)) _mixer->ChannelOf(voice)->Stop();
}

bool OpenAlSoundDevice::IsPlaying(Voice voice) const {
    const OpenAlChannel* channel = _mixer ? _mixer->ChannelOf(voice) : nullptr;
    // A finished sound keeps its voice in the slot until the slot is reused, so the channel is
    // asked as well.
    return channel && channel->IsPlaying();
}

void OpenAlSoundDevice::SetPaused(bool paused) {
    if (_mixer) _mixer->SetPaused(paused);
}

void OpenAlSoundDevice::Poll() {
    if (_mixer) _mixer->Feed();
}

}  // namespace desktop
