#pragma once

#include <array>
#include <optional>
#include <span>

#include "desktop/devices/sound_file.h"
#include "engine/platform/sound_device.h"

namespace desktop {

/// Decoded samples in OpenAL's keeping.
class OpenAlBuffer {
public:
    OpenAlBuffer();
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer();

    unsigned Id() const { return _id; }
    void Fill(const SoundFile& format, std::span<const float> samples);

private:
    unsigned _id = 0;
};

/// One OpenAL source, which plays either a whole buffer or a file that it streams through a ring of small
/// ones.
class OpenAlChannel {
public:
    OpenAlChannel();
    OpenAlChannel(const OpenAlChannel&) = delete;
    ~OpenAlChannel();

    void Play(const OpenAlBuffer& sound, const engine::VoiceSettings& settings);
    void Stream(SoundFile file, const engine::VoiceSettings& settings);
    void Adjust(const engine::VoiceSettings& settings);
    void Stop();
    bool IsPlaying() const;
    /// Tops up a stream.
    void Feed();

private:
    int Property(int name) const;
    bool QueueNextPiece();

    unsigned _source = 0;
    std::optional<SoundFile> _stream;
    bool _loop = false;
    /// About 1.5 s of stereo sound, which outlasts a scene load.
    std::array<OpenAlBuffer, 32> _ring;
    size_t _piecesQueued = 0;
};

}  // namespace desktop
