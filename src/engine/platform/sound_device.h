#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of a sound. It is never reused, so it is safe to keep after the sound has ended.
enum class Voice : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Plays sound files. Decoding is the device's business, so a run without one decodes nothing.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Gives Voice::None when the file cannot be played.
    virtual Voice Play(const std::string& file, const VoiceSettings& settings) = 0;
    virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

    /// Holds every voice where it is, for the time that the game is out of focus.
    virtual void SetPaused(bool paused) = 0;
    /// Keeps long sounds fed; the world calls it every frame.
    virtual void Poll() = 0;
};

}  // namespace engine
