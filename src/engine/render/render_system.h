#pragma once

#include <vector>

namespace engine {

class DrawList;
class FlatRenderer;
class MeshRenderer;
class Sun;

/// Knows what is there to be seen. It does nothing until a picture is asked for.
class RenderSystem {
public:
    /// Refills the list with all that the main camera and the screen show.
    void CollectWorld(DrawList& list);

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(FlatRenderer& renderer);
    void Remove(FlatRenderer& renderer);
    void Add(Sun& sun);
    void Remove(Sun& sun);

private:
    std::vector<MeshRenderer*> _meshes;
    /// In the order of drawing.
    std::vector<FlatRenderer*> _flats;
    /// The newest one shines.
    std::vector<Sun*> _suns;
};

}  // namespace engine
