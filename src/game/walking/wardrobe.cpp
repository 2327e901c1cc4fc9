#include "game/walking/wardrobe.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "framework/factories/factory_product.h"

namespace Units {
namespace {

/// How far apart, in sRGB, two colours of one look must be for a hat not to run into the hair, or the hair
/// into the face.
constexpr float kLeastDifference = 0.2f;

Wardrobe* WardrobeOf(FactorySystem::FactoryProduct& shopper) {
    return shopper.PoolParent() ? shopper.PoolParent()->Get<Wardrobe>() : nullptr;
}

}  // namespace

REGISTER_TYPE(Wardrobe);

void Wardrobe::Dress(FactorySystem::FactoryProduct& shopper) {
    Wardrobe* wardrobe = WardrobeOf(shopper);
    auto* renderer = shopper.GetNode().Get<MeshRenderer>();
    if (!wardrobe || !renderer || !renderer->GetMesh()) return;
    Undress(shopper);
    const Look look = wardrobe->Choose(*renderer->GetMesh(), wardrobe->_worn);
    wardrobe->PutOn(*renderer, look);
    wardrobe->_worn.push_back(look);
    wardrobe->_wearers.push_back(renderer);
}

void Wardrobe::Undress(FactorySystem::FactoryProduct& shopper) {
    Wardrobe* wardrobe = WardrobeOf(shopper);
    const auto* renderer = shopper.GetNode().Get<MeshRenderer>();
    if (!wardrobe || !renderer) return;
    const auto wearer = std::ranges::find(wardrobe->_wearers, renderer);
    if (wearer == wardrobe->_wearers.end()) return;
    wardrobe->_worn.erase(wardrobe->_worn.begin() + (wearer - wardrobe->_wearers.begin()));
    wardrobe->_wearers.erase(wearer);
}

Wardrobe::Look Wardrobe::Choose(const Mesh& mesh, std::span<const Look> worn) const {
    // Each dye that the figure has multiplies the number of its looks; the rest stay at their first colour.
    std::array<int, kDyeCount> choices{};
    int lookCount = 1;
    for (int dye = 0; dye < kDyeCount; ++dye) {
        choices[dye] = mesh.dyeColors[dye] ? std::max(static_cast<int>(_colors[dye].size()), 1) : 1;
        lookCount *= choices[dye];
    }

    const auto lookNumbered = [&](int number) {
        Look look{&mesh};
        for (int dye = 0, rest = number; dye < kDyeCount; rest /= choices[dye], ++dye)
            look.colors[dye] = rest % choices[dye];
        return look;
    };
    // Worse first: colours that run into each other, then a look that someone wears, then each colour that
    // another of the same figure wears too.
    const auto scoreOf = [&](const Look& look) {
        int repeats = 0, shared = 0;
        for (const Look& other : worn) {
            if (other.mesh != &mesh) continue;
            repeats += other == look;
            for (int dye = 0; dye < kDyeCount; ++dye)
                shared += choices[dye] > 1 && other.colors[dye] == look.colors[dye];
        }
        return std::tuple(HasAlikeColors(look), repeats, shared);
    };

    // Two passes find the best looks without a list of them: the first counts them, the second takes one.
    std::tuple best(true, INT_MAX, INT_MAX);
    int bestCount = 0;
    for (int number = 0; number < lookCount; ++number) {
        const auto score = scoreOf(lookNumbered(number));
        if (score < best) {
            best = score;
            bestCount = 0;
        }
        bestCount += score == best;
    }
    for (int number = 0, skip = Random::Range(0, bestCount);; ++number)
        if (scoreOf(lookNumbered(number)) == best && skip-- == 0) return lookNumbered(number);
}

bool Wardrobe::HasAlikeColors(const Look& look) const {
    const auto isDyed = [&](int dye) { return look.mesh->dyeColors[dye] && !_colors[dye].empty(); };
    for (int dye = 0; dye < kDyeCount; ++dye)
        for (int other = 0; other < dye; ++other) {
            if (!isDyed(dye) || !isDyed(other)) continue;
            const Color a = _colors[dye][look.colors[dye]], b = _colors[other][look.colors[other]];
            if (glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) < kLeastDifference) return true;
        }
    return false;
}

void Wardrobe::PutOn(MeshRenderer& renderer, const Look& look) const {
    std::array<Color, kDyeCount> colors;
    for (int dye = 0; dye < kDyeCount; ++dye) {
        const std::optional<Vec3>& own = look.mesh->dyeColors[dye];
        const bool isListed = look.colors[dye] < static_cast<int>(_colors[dye].size());
        // A dye without colours keeps those of the model.
        colors[dye] = isListed ? _colors[dye][look.colors[dye]]
                      : own    ? Color{own->r, own->g, own->b}
                               : Color{};
    }
    renderer.SetDyes(colors);
}

void Wardrobe::ListFields(Fields& fields) {
    fields("skins", _colors[0]);
    fields("hair", _colors[1]);
    fields("clothes", _colors[2]);
    fields("accents", _colors[3]);
}

}  // namespace Units
