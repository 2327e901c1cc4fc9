#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/model_mesh.h"
#include "engine/assets/model_rig.h"

namespace engine {

/// The meshes, skeletons and clips of one .glb file, in our left-handed space. The transforms of the nodes
/// that hold the meshes are ignored: a mesh is modelled about its own pivot.
struct Model : Asset {
    /// "plants/cactus_a" is models/plants/cactus_a.glb.
    static std::shared_ptr<Model> Load(Assets& assets, std::string_view name);

    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Clip>> clips;
    std::deque<Skeleton> skeletons;  ///< The meshes point into it.
};

}  // namespace engine
