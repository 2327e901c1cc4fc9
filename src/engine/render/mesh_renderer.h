#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/model_mesh.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Visibility;
struct MeshInstance;

/// Shows a lit, opaque mesh at its node. Floors should not cast shadows: they would only cost time.
class MeshRenderer : public Component {
public:
    const Mesh* GetMesh() const { return _mesh; }
    void SetMesh(const Mesh* mesh) { _mesh = mesh; }

    /// Recolours the mesh's dyes, the first with the first colour and so on: what had the dye's colour in the
    /// model takes the new one, and its shades and mixes follow. Without colours, or past the last, the mesh
    /// keeps its own.
    void SetDyes(std::span<const Color> colors);
    std::span<const Color> Dyes() const { return _dyes; }

    void Draw(DrawList& list, const Visibility& visibility);

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The half size of a box that holds the mesh in any pose, given that at rest.
    virtual Vec3 Reach(Vec3 halfSize) const { return halfSize; }
    /// Called only for a mesh that is about to be drawn.
    virtual void Deform(MeshInstance&) {}

private:
    friend class RenderSystem;

    const Mesh* _mesh = nullptr;
    std::vector<Color> _dyes;
    std::array<Vec3, kDyeCount> _dyeFactors{};
    bool _castsShadow = true;
    std::size_t _placeInSystem = 0;
};

}  // namespace engine
