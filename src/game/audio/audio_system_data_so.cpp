/*
 * Names the members of the audio asset and of its entries for the field visitor; sounds and music
 * share one entry type, so both lists have the same layout.
 */
#include "game/audio/audio_system_data_so.h"

namespace AudioSystem {

REGISTER_TYPE(AudioSystemDataSO);

void AudioData::ListFields(Fields& fields) {
    fields("AudioClip", AudioClip);
    fields("Volume", Volume);
    fields("Pitch", Pitch);
}

void AudioSystemDataSO::ListFields(Fields& fields) {
    fields("MusicFadeInDuration", MusicFadeInDuration);
    fields("MusicFadeOutDuration", MusicFadeOutDuration);
    fields.Required("AudioData", AudioData);
    fields.Required("MusicData", MusicData);
}

}  // namespace AudioSystem
