#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/model_mesh.h"
#include "engine/assets/model_rig.h"

namespace tinygltf {
class Model;
struct Animation;
struct Mesh;
struct Skin;
}  // namespace tinygltf

/// Turns the parts of a parsed glTF file into our own types, for the model loader alone.
namespace engine::gltf {

struct ImportedSkin {
    Skeleton skeleton;
    std::vector<uint8_t>
        jointOfSlot;  ///< The skeleton's index for each joint as the file's vertices number it.
};

ImportedSkin ImportSkin(const tinygltf::Model& file, const tinygltf::Skin& skin);
Clip ImportClip(const tinygltf::Model& file, const tinygltf::Animation& animation);

/// Joins the mesh's primitives into one. `jointOfSlot` is empty for a mesh without a skin.
Mesh ImportMesh(const tinygltf::Model& file, const tinygltf::Mesh& source,
                const std::vector<uint8_t>& jointOfSlot);

}  // namespace engine::gltf
