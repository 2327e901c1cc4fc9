/*
 * Starts clips on the sound device and keeps the voice it returns, so that later volume and pitch
 * changes, or a stop, reach the sound that is running.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {

REGISTER_TYPE(AudioSource);

void AudioSource::SetVolume(float volume) {
    _settings.volume = std::clamp(volume, 0.f, 1.f);
    AdjustVoice();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    AdjustVoice();
}

Tween AudioSource::TweenVolume(float to, float duration) {
    return TweenValue(
        *this, [this] { return Volume(); }, [this](float volume) { SetVolume(volume); }, to, duration);
}

void AudioSource::Play() {
    Stop();
    _voiceClip = _clip;
    if (_clip) _voice = Service<SoundDevice>().Play(_clip->File(), _settings);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    // The voice is not kept, so Stop and later volume changes do not reach a one-shot. The loop
    // setting is not passed on.
    if (clip) Service<SoundDevice>().Play(clip->File(), {_settings.volume, _settings.pitch});
}

void AudioSource::Stop() {
    // Clears _voice before the device is called, so a second Stop passes Voice::None.
    Service<SoundDevice>().Stop(std::exchange(_voice, Voice::None));
}

bool AudioSource::IsPlaying() const {
    return Service<SoundDevice>().IsPlaying(_voice);
}

void AudioSource::ListFields(Fields& fields) {
    fields.Optional("clip", _clip);
    fields("volume", _settings.volume);
    fields("pitch", _settings.pitch);
    fields("loop", _settings.loop);
}

void AudioSource::AdjustVoice() {
    // Play makes the two clips equal again after SetClip.
    if (_voiceClip == _clip) Service<SoundDevice>().Adjust(_voice, _settings);
}

}  // namespace engine
