#include "desktop/devices/openal_channel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace desktop {
namespace {

constexpr size_t kSamplesPerPiece = 4096;
/// Spreads the filling of the ring over several frames.
constexpr int kPiecesPerFeed = 4;

}  // namespace

OpenAlBuffer::OpenAlBuffer() {
    alGenBuffers(1, &_id);
}

OpenAlBuffer::~OpenAlBuffer() {
    alDeleteBuffers(1, &_id);
}

void OpenAlBuffer::Fill(const SoundFile& format, std::span<const float> samples) {
    alBufferData(_id, format.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

OpenAlChannel::OpenAlChannel() {
    alGenSources(1, &_source);
    // Stereo is mixed for the speakers already, and is not to be placed in space again.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlChannel::~OpenAlChannel() {
    alDeleteSources(1, &_source);
}

void OpenAlChannel::Play(const OpenAlBuffer& sound, const engine::VoiceSettings& settings) {
    Stop();
    Adjust(settings);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(sound.Id()));
    alSourcePlay(_source);
}

void OpenAlChannel::Stream(SoundFile file, const engine::VoiceSettings& settings) {
    Stop();
    _stream = std::move(file);
    Adjust(settings);
    Feed();
}

void OpenAlChannel::Adjust(const engine::VoiceSettings& settings) {
    _loop = settings.loop;
    alSourcef(_source, AL_GAIN, settings.volume);
    alSourcef(_source, AL_PITCH, settings.pitch);
    // A stream loops by reading its file again; the source would only repeat the ring.
    alSourcei(_source, AL_LOOPING, _loop && !_stream);
}

void OpenAlChannel::Stop() {
    alSourceRewind(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);
    _stream.reset();
}

bool OpenAlChannel::IsPlaying() const {
    return _stream || Property(AL_SOURCE_STATE) == AL_PLAYING;
}

void OpenAlChannel::Feed() {
    if (!_stream) return;
    // Asked first: a source that runs dry after this would replay what is not taken off its queue below.
    const bool hasRunDry = Property(AL_SOURCE_STATE) != AL_PLAYING;
    std::array<ALuint, std::tuple_size_v<decltype(_ring)>> played;
    alSourceUnqueueBuffers(_source, Property(AL_BUFFERS_PROCESSED), played.data());
    for (int piece = 0; piece < kPiecesPerFeed && QueueNextPiece(); ++piece) continue;

    if (Property(AL_BUFFERS_QUEUED) == 0)
        Stop();
    else if (hasRunDry)
        alSourcePlay(_source);
}

int OpenAlChannel::Property(int name) const {
    ALint value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

bool OpenAlChannel::QueueNextPiece() {
    if (Property(AL_BUFFERS_QUEUED) == std::ssize(_ring)) return false;
    std::array<float, kSamplesPerPiece> room;
    const std::span<const float> samples = _stream->Read(room, _loop);
    if (samples.empty()) return false;

    OpenAlBuffer& piece = _ring[_piecesQueued++ % _ring.size()];
    piece.Fill(*_stream, samples);
    const ALuint id = piece.Id();
    alSourceQueueBuffers(_source, 1, &id);
    return true;
}

}  // namespace desktop
