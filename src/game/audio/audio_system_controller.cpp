/*
 * Drives one audio source for sounds and one for music from entries that the data asset keeps in
 * enum order. Sounds arrive over the event hub between `OnEnable` and `OnDisable`. A change of
 * music runs as one tween sequence, which is kept so that a later change or a toggle can kill it.
 * While the audio switch is off, requests still load their source but start nothing.
 */
#include "game/audio/audio_system_controller.h"

#include "framework/utilities/player_pref_keys.h"
#include "game/events/game_events.h"

namespace AudioSystem {
namespace {

void Prepare(AudioSource& source, const AudioData& data, float pitchMultiplier = 1) {
    source.SetClip(data.AudioClip);
    source.SetVolume(data.Volume);
    source.SetPitch(data.Pitch * pitchMultiplier);
}

}  // namespace

REGISTER_TYPE(AudioSystemController);

// `at` throws when the type has no entry, even with the switch off. The multiplier scales the
// entry's own pitch: 1.5 with a multiplier of 2 plays at 3.
void AudioSystemController::PlayAudio(CustomAudioType type, bool isCanPlayOneShot, float pitchMultiplier) {
    const AudioData& sound = _systemData->AudioData.at(static_cast<std::size_t>(type));
    Prepare(*_audioTypedSource, sound, pitchMultiplier);
    if (!PlayerPrefKeys::AudioState()) return;

    if (isCanPlayOneShot)
        _audioTypedSource->PlayOneShot(sound.AudioClip);
    else
        _audioTypedSource->Play();
}

void AudioSystemController::ChangeMusic(CustomMusicType type) {
    const AudioData& track = _systemData->MusicData.at(static_cast<std::size_t>(type));
    AudioSource& source = *_musicTypedSource;
    if (!PlayerPrefKeys::AudioState()) {
        // Loads the track silently, so that `Play` in `OnMusicOptionToggled` finds it when the
        // switch goes on.
        Prepare(source, track);
        return;
    }

    const auto startTrack = [&source, &track] {
        source.SetClip(track.AudioClip);
        source.Play();
    };
    // Two live sequences would both drive the volume of this source. The callbacks below refer
    // into the asset's list, which must not be resized during a fade.
    ResetMusicFader();
    _dtMusicFader =
        Sequence(source)
            .Append(source.TweenVolume(0, _systemData->MusicFadeInDuration)
                        .SetEase(Ease::Linear)
                        .OnComplete(startTrack))
            .Append(source.TweenVolume(track.Volume, _systemData->MusicFadeOutDuration).SetEase(Ease::Linear))
            .OnComplete([&source, &track] { source.SetPitch(track.Pitch); });
}

void AudioSystemController::ListFields(Fields& fields) {
    fields.Inject(_systemData);
    fields("_audioTypedSource", _audioTypedSource);
    fields("_musicTypedSource", _musicTypedSource);
}

void AudioSystemController::OnEnable() {
    GameEvents::OnPlayAudio.Add(this, &AudioSystemController::OnPlayAudio);
    GameEvents::OnMusicOptionToggled.Add(this, &AudioSystemController::OnMusicOptionToggled);
}

void AudioSystemController::OnDisable() {
    GameEvents::OnPlayAudio.RemoveAll(this);
    GameEvents::OnMusicOptionToggled.RemoveAll(this);
}

void AudioSystemController::OnPlayAudio(Payload payload) {
    PlayAudio(payload.Get<CustomAudioType>(0), payload.GetOr(1, false), payload.GetOr(2, 1.f));
}

void AudioSystemController::OnMusicOptionToggled(Payload) {
    // A fade left running could still reach `startTrack` and play after the `Stop` below.
    ResetMusicFader();
    if (PlayerPrefKeys::AudioState())
        _musicTypedSource->Play();
    else
        _musicTypedSource->Stop();
}

}  // namespace AudioSystem
