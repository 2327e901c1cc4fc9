#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

/// The sound in audio/NAME.ogg. Loading only finds the file; the sound device decodes it when it is played.
class AudioClip : public Asset {
public:
    explicit AudioClip(std::string file) : _file(std::move(file)) {}

    static std::shared_ptr<AudioClip> Load(Assets& assets, std::string_view name) {
        return std::make_shared<AudioClip>(assets.PathOf("audio/" + std::string(name) + ".ogg"));
    }

    const std::string& File() const { return _file; }

private:
    std::string _file;
};

}  // namespace engine
