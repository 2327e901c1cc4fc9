/*
 * Each search hands its own test to NodesWhoseMesh, which applies it to the renderers of the
 * current scene and collects the nodes that match.
 */
#include "framework/debug/scene_analyzer_object.h"

#include "engine/assets/model_mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

template <class Predicate>
std::vector<Node*> NodesWhoseMesh(Predicate matches) {
    std::vector<Node*> nodes;
    // Renderers without a mesh are skipped, so a test may rely on having one. A node with several
    // matching renderers is listed once for each.
    for (const MeshRenderer* renderer : Scene::Current().FindAll<MeshRenderer>(true))
        if (renderer->GetMesh() && matches(*renderer->GetMesh())) nodes.push_back(&renderer->GetNode());
    return nodes;
}

}  // namespace

REGISTER_TYPE(SceneAnalyzerObject);

std::vector<Node*> SceneAnalyzerObject::FindMaterialMoreThan(int materialLimit) const {
    // The limit itself is still allowed: with a limit of 2, a mesh needs 3 materials to be found.
    return NodesWhoseMesh([=](const Mesh& mesh) { return std::ssize(mesh.materials) > materialLimit; });
}

std::vector<Node*> SceneAnalyzerObject::FindVertexMoreThan(int vertexLimit) const {
    return NodesWhoseMesh([=](const Mesh& mesh) { return std::ssize(mesh.vertices) > vertexLimit; });
}

std::vector<Node*> SceneAnalyzerObject::FindObjectsWithMaterial(const Material& material) const {
    const auto isSame = [&](const Material& other) {
        return other.name == material.name && other.baseColor == material.baseColor;
    };
    return NodesWhoseMesh([&](const Mesh& mesh) { return std::ranges::any_of(mesh.materials, isSame); });
}
