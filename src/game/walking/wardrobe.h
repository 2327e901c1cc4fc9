#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/model_mesh.h"
#include "framework/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace FactorySystem {
class FactoryProduct;
}

namespace Units {

/// The colours in which a pool of shoppers is dressed: each figure comes in every mix of a skin, a hair
/// colour, clothes and an accent, and whoever comes in takes a mix that the others of the same figure in the
/// store do not wear.
class Wardrobe : public Component {
public:
    /// A figure, and the colour that it wears for each of its dyes: an index into that dye's list, 0 for a
    /// dye that the figure does not have.
    struct Look {
        const Mesh* mesh = nullptr;
        std::array<int, kDyeCount> colors{};

        bool operator==(const Look&) const = default;
    };

    /// Dresses a shopper who has just been released from its pool, when the pool has a wardrobe.
    static void Dress(FactorySystem::FactoryProduct& shopper);
    /// Forgets the look of a shopper who is going back to its pool.
    static void Undress(FactorySystem::FactoryProduct& shopper);

    /// Of the looks of `mesh` that nobody in `worn` wears, one at random of those that share the fewest
    /// colours with the others of that figure. Looks in which two colours are nearly alike come only when
    /// there are no others, and only when every look is worn does one repeat, the least worn.
    Look Choose(const Mesh& mesh, std::span<const Look> worn) const;
    void PutOn(MeshRenderer& renderer, const Look& look) const;
    std::span<const Look> Worn() const { return _worn; }

    void ListFields(Fields& fields) override;

private:
    /// Whether two of the colours that the look puts on its figure are nearly alike.
    bool HasAlikeColors(const Look& look) const;

    std::array<std::vector<Color>, kDyeCount> _colors;
    std::vector<Look> _worn;
    std::vector<const MeshRenderer*> _wearers;
};

}  // namespace Units
