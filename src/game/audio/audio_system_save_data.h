/*
 * Keeps two on/off switches in a saved model; each setter stores the new value and saves at once,
 * so callers need no save of their own.
 */
#pragma once

#include "framework/save/data_model.h"

namespace AudioSystem {

/// Separate switches for sounds and music. The one that takes effect is `PlayerPrefKeys::AudioState`.
class AudioSystemSaveData : public SaveSystem::DataModel<AudioSystemSaveData> {
public:
    // The member defaults are set before this body runs, so they cannot overwrite what
    // `InitializeData` puts in the switches.
    AudioSystemSaveData() { InitializeData(); }

    bool CanPlayAudio() const { return canPlayAudio; }
    bool CanPlayMusic() const { return canPlayMusic; }

    void TriggerAudioToggle(bool isCanPlay) {
        canPlayAudio = isCanPlay;
        SaveData();
    }

    void TriggerMusicToggle(bool isCanPlay) {
        canPlayMusic = isCanPlay;
        SaveData();
    }

    void ListFields(Fields& fields) {
        fields("canPlayAudio", canPlayAudio);
        fields("canPlayMusic", canPlayMusic);
    }

private:
    bool canPlayAudio = true;
    bool canPlayMusic = true;
};

}  // namespace AudioSystem
