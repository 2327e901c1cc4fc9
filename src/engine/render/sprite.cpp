/*
 * Makes a sprite from a whole picture and gives it the border that the shared settings file may
 * hold under its name. JSON errors met on the way become a ContentError that names the sprite.
 */
#include "engine/render/sprite.h"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view kSettingsFile = "ui/sprites.json";

/// The borders of all sprites, read once.
struct SpriteSettings : Asset {
    static std::shared_ptr<SpriteSettings> Load(Assets& assets, std::string_view file) {
        auto settings = std::make_shared<SpriteSettings>();
        if (assets.HasFile(file)) settings->byName = nlohmann::json::parse(assets.ReadFile(file));
        return settings;
    }

    // Stays null without a settings file; a search in null finds nothing, so sprites then have no
    // border.
    nlohmann::json byName;
};

void ApplySettings(const nlohmann::json& settings, Sprite& sprite) {
    if (settings.contains("border")) {
        // Anything but an array of at least four numbers throws here, and Sprite::Load reports it.
        const auto [left, bottom, right, top] = settings["border"].get<std::array<float, 4>>();
        sprite.border = {left, bottom, right, top};
    }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, std::string_view name) {
    auto sprite = std::make_shared<Sprite>(Texture::Load(assets, name));
    try {
        const nlohmann::json& byName = assets.Load<SpriteSettings>(kSettingsFile).byName;
        if (const auto settings = byName.find(name); settings != byName.end())
            ApplySettings(*settings, *sprite);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}, sprite \"{}\": {}", kSettingsFile, name, error.what()));
    }
    return sprite;
}

// The texture is declared before the rectangle and so is set first; the size must be read from it,
// as the parameter has been moved from by then.
Sprite::Sprite(std::shared_ptr<const Texture> whole)
    : texture(std::move(whole)),
      rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} {}

// In a texture 128 wide, an x of 32 and a width of 64 give 0.25 and 0.5.
Rect Sprite::Uv() const {
    const Vec2 size(texture->Width(), texture->Height());
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

}  // namespace engine
