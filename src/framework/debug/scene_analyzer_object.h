#pragma once

#include "framework/prelude.h"

namespace engine {
struct Material;
}

/// Finds the nodes, active or not, whose meshes are costly to draw.
class SceneAnalyzerObject : public Component {
public:
    std::vector<Node*> FindMaterialMoreThan(int materialLimit) const;
    std::vector<Node*> FindVertexMoreThan(int vertexLimit) const;
    /// Every mesh keeps its own copy of a material: two are the same when name and colour are.
    std::vector<Node*> FindObjectsWithMaterial(const Material& material) const;
};
