#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/platform/sound_device.h"

struct ALCdevice_struct;

namespace desktop {

/// Sound through OpenAL. Short sounds are decoded once, when first played; long ones are streamed, so music
/// costs neither launch time nor much memory. Without an output every sound is skipped. Either way, a file
/// that holds no readable sound is logged once and then skipped.
class OpenAlSoundDevice final : public engine::SoundDevice {
public:
    /// Plays on the system's default output.
    OpenAlSoundDevice();
    /// Takes over `output`, which may be null, and mixes for it with the given context attributes.
    OpenAlSoundDevice(ALCdevice_struct* output, const int* attributes);
    ~OpenAlSoundDevice() override;

    engine::Voice Play(const std::string& file, const engine::VoiceSettings& settings) override;
    void Adjust(engine::Voice voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::Voice voice) override;
    bool IsPlaying(engine::Voice voice) const override;
    void SetPaused(bool paused) override;
    void Poll() override;

private:
    class Mixer;

    std::unique_ptr<Mixer> _mixer;
    std::set<std::string> _unplayable;
    /// Looked at without an output.
    std::set<std::string> _checked;
};

}  // namespace desktop
