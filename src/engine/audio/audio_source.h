#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/platform/sound_device.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. Sounds have no place in space.
class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return _clip; }
    /// A clip that is playing plays on as it is: volume and pitch now belong to the new one.
    void SetClip(const AudioClip* clip) { _clip = clip; }
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.pitch; }
    void SetPitch(float pitch);
    Tween TweenVolume(float to, float duration);

    /// Starts the clip from its beginning, and cuts off the one that was playing.
    void Play();
    /// Plays `clip` to its end, at the volume and pitch that the source has now.
    void PlayOneShot(const AudioClip* clip);
    void Stop();
    bool IsPlaying() const;

    void ListFields(Fields& fields) override;
    void OnDisable() override { Stop(); }

private:
    void AdjustVoice();

    const AudioClip* _clip = nullptr;
    VoiceSettings _settings;
    const AudioClip* _voiceClip = nullptr;
    Voice _voice = Voice::None;
};

}  // namespace engine
