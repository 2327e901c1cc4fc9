#pragma once

#include <map>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat3x4.hpp>
#include <glm/mat4x3.hpp>

#include "desktop/gl/draw_counts.h"
#include "desktop/gl/gpu_mesh.h"
#include "desktop/gl/mesh_shadows.h"
#include "desktop/gl/shader.h"
#include "engine/render/draw_list.h"

namespace desktop {

/// Draws the meshes of a draw list, all instances of one mesh in one call. It remembers meshes by their
/// address, so it serves a single set of assets.
class MeshPainter {
public:
    explicit MeshPainter(const engine::Assets& assets);

    /// Draws the depth of the shadow casters, as the sun sees it.
    void PaintShadows(const engine::DrawList& list, DrawCounts& counts);
    /// These draw what is in view. The bound texture must be the shadow map that was drawn for `light`.
    void PaintFloors(const engine::DrawList& list, const engine::DrawLight& light, DrawCounts& counts);
    void PaintAboveFloors(const engine::DrawList& list, DrawCounts& counts);

    /// Sends the mesh to the device. False while the shader that it needs has never been used.
    bool Prepare(const engine::Mesh& mesh, bool posed);

private:
    enum class Pass { Shadow, Floors, AboveFloors };
    using Instances = std::span<const engine::MeshInstance* const>;

    /// What tells the variants of the mesh shader apart.
    struct Variant {
        Pass pass;
        ShadowLookUp lookUp;
        int influences;

        // NOLINTNEXTLINE(modernize-use-nullptr): it means the 0 in the comparison that the compiler writes.
        auto operator<=>(const Variant&) const = default;
    };

    /// One mesh with its instances in the current pass.
    struct Group {
        Group(const engine::Mesh& source, bool posed)
            : mesh(source, posed), lookUp(ShadowLookUpFor(source)) {}

        Pass LitPass() const { return lookUp == ShadowLookUp::Soft ? Pass::Floors : Pass::AboveFloors; }
        Variant VariantFor(Pass pass) const {
            return {pass, pass == Pass::Shadow ? ShadowLookUp::PerVertex : lookUp, mesh.Influences()};
        }

        GpuMesh mesh;
        ShadowLookUp lookUp;
        std::vector<const engine::MeshInstance*> instances;
    };

    struct InstanceData {
        glm::mat3x4 rows;
        glm::mat4x3 dyes;
    };

    void Paint(const engine::DrawList& list, const engine::DrawLight& light, Pass pass, int& triangles,
               int& drawCalls);
    Group& GroupOf(const engine::Mesh& mesh, bool posed);
    void Gather(const engine::DrawList& list, Pass pass);
    const Shader& UseShader(const engine::DrawList& list, const engine::DrawLight& light, Variant variant);
    void UploadInstances(Instances instances);
    void UploadJoints(Instances instances);

    const engine::Assets& _assets;
    std::map<Variant, Shader> _shaders;
    /// By mesh and by whether it is posed.
    std::map<std::pair<const engine::Mesh*, bool>, Group> _groups;
    std::vector<Group*> _gathered;
    GlBuffer _instanceBuffer;
    GlBuffer _jointBuffer;
    std::vector<InstanceData> _instanceData;
    std::vector<glm::mat3x4> _jointRows;
};

}  // namespace desktop
