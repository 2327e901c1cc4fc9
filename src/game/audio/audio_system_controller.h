#pragma once

#include "engine/audio/audio_source.h"
#include "framework/events/payload.h"
#include "game/audio/audio_system_data_so.h"
#include "game/audio/audio_types.h"

namespace AudioSystem {

/// Plays the sounds that gameplay asks for on the event hub, and the music, while the audio switch is on.
class AudioSystemController : public Component {
public:
    /// A one-shot plays over other sounds; otherwise it cuts off the last one.
    void PlayAudio(CustomAudioType type, bool isCanPlayOneShot, float pitchMultiplier);
    /// Fades from the current track to another.
    void ChangeMusic(CustomMusicType type);
    void OnChangeMusic(Payload payload) { ChangeMusic(payload.Get<CustomMusicType>(0)); }
    /// Stops a change of music where it stands.
    void ResetMusicFader() { _dtMusicFader.Kill(); }

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override { ChangeMusic(CustomMusicType::InCity); }
    void OnDisable() override;

private:
    void OnPlayAudio(Payload payload);
    void OnMusicOptionToggled(Payload);

    AudioSource* _audioTypedSource = nullptr;
    AudioSource* _musicTypedSource = nullptr;
    AudioSystemDataSO* _systemData = nullptr;
    Tween _dtMusicFader;
};

}  // namespace AudioSystem
