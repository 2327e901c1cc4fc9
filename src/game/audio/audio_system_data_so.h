#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/prelude.h"

namespace AudioSystem {

struct AudioData {
    const engine::AudioClip* AudioClip = nullptr;
    float Volume = 0.75f;
    float Pitch = 1;

    void ListFields(Fields& fields);
};

/// The game's sounds and music: one entry for each `CustomAudioType` and each `CustomMusicType`, in order.
class AudioSystemDataSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    /// Seconds in which the old track falls silent.
    float MusicFadeInDuration = 0.25f;
    /// Seconds in which the new track comes up.
    float MusicFadeOutDuration = 0.25f;
    std::vector<AudioSystem::AudioData> AudioData;
    std::vector<AudioSystem::AudioData> MusicData;
};

}  // namespace AudioSystem
