#pragma once

#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace desktop {

/// A mono or stereo sound file, decoded piece by piece.
class SoundFile {
public:
    /// Throws std::runtime_error when the file holds no such sound.
    explicit SoundFile(const std::string& path);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    size_t SampleCount() const { return _sampleCount; }

    /// Fills `samples` (channels interleaved) as far as the file goes, or round and round with `loop`, and
    /// returns the filled part.
    std::span<float> Read(std::span<float> samples, bool loop);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _sampleRate = 0;
    size_t _sampleCount = 0;
};

}  // namespace desktop
