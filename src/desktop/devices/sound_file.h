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
    /// returns the filled part. A file whose sound breaks off before its end is logged as damaged, once a
    /// run.
    std::span<float> Read(std::span<float> samples, bool loop);

private:
    std::string _path;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _sampleRate = 0;
    size_t _sampleCount = 0;
    /// Samples read since the start of the file.
    size_t _position = 0;
};

}  // namespace desktop
