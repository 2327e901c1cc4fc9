/*
 * Opens an audio file through libsndfile and decodes it to floats on demand. The constructor turns
 * down unfit files by throwing, so Read can count on a known length. The position carries over, so
 * each Read goes on where the last one stopped.
 */
#include "desktop/devices/sound_file.h"

#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

#include "engine/core/log.h"

namespace desktop {
namespace {

/// A file that is played again is damaged all the same.
bool NameOnce(const std::string& path) {
    static std::set<std::string> named;
    return named.insert(path).second;
}

}  // namespace

SoundFile::SoundFile(const std::string& path) : _path(path), _file(nullptr, sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!_file) throw std::runtime_error(sf_strerror(nullptr));
    if (info.channels > 2) throw std::runtime_error("it has more than two channels");
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw std::runtime_error("it is empty or cut off");
    _channels = info.channels;
    _sampleRate = info.samplerate;
    // Counts samples over all channels: 1000 stereo frames give 2000. Read counts its position the
    // same way.
    _sampleCount = static_cast<size_t>(info.frames) * info.channels;
}

std::span<float> SoundFile::Read(std::span<float> samples, bool loop) {
    size_t filled = 0;
    const auto readOn = [&] {
        const sf_count_t count =
            sf_read_float(_file.get(), samples.data() + filled, std::ssize(samples) - filled);
        filled += count;
        _position += count;
        if (filled < samples.size() && _position < _sampleCount && NameOnce(_path))
            engine::Log::Error(fmt::format("{} is damaged: its sound breaks off after {} of {} samples",
                                           _path, _position, _sampleCount));
        return count > 0;
    };
    const auto rewind = [&] {
        _position = 0;
        return sf_seek(_file.get(), 0, SEEK_SET) == 0;
    };
    // With `loop`, 2500 samples from a file of 1000 come as 1000, 1000 and 500, and the next call
    // goes on from 500. A round that yields nothing ends the loop, which could otherwise run
    // forever.
    readOn();
    while (loop && filled < samples.size() && rewind() && readOn()) continue;
    return samples.first(filled);
}

}  // namespace desktop
