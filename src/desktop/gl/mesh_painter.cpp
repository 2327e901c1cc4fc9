/*
 * Draws the meshes of a draw list in separate passes for shadow casters, floors and what stands
 * above them. In each, Gather sorts the instances into groups by mesh, and Paint cuts every group
 * into portions that one instanced call can take, uploading their joints and transforms just
 * before the draw. Groups and shaders are made on first use and kept. A group's instances point
 * into the draw list, so they hold only for the pass that gathered them.
 */
#include "desktop/gl/mesh_painter.h"

#include <cstddef>
#include <optional>

#include <fmt/core.h>

#include "engine/assets/model_mesh.h"
#include "engine/render/visibility.h"

namespace desktop {
namespace {

using engine::DrawList;
using engine::MeshInstance;

/// What fits the 16 KB that every device allows a uniform block.
constexpr size_t kJointsPerCall = 341;
/// A software renderer fills pixels on its other cores only once it is flushed. Doing so in portions lets
/// that run alongside the work on vertices, which takes a seventh off a full frame.
constexpr int kTrianglesPerFlush = 8000;
constexpr GLuint kTransformInput = 5;
constexpr GLuint kDyesInput = 8;

// Drops the fourth row, which is 0, 0, 0, 1 for an affine transform. Three rows of four floats
// remain, each with its part of the translation at the end.
glm::mat3x4 RowsOf(const engine::Mat4& transform) {
    return glm::transpose(transform);
}

/// How many instances of this kind one call can draw. Blend shapes change the vertices themselves, and
/// each copy of a mesh in patches shows other ones.
size_t InstancesPerCall(const MeshInstance& instance, const GpuTriangles& triangles) {
    if (triangles.HasPatches() || !instance.mesh->blendShapes.empty()) return 1;
    // With 20 joints, 341 / 20 lets 17 instances share a call. Paint advances by this number, so
    // it counts on at most 341 joints an instance.
    return instance.joints.empty() ? SIZE_MAX : kJointsPerCall / instance.joints.size();
}

}  // namespace

// The joint array is sized once, for the fullest call: 341 matrices of 48 bytes take 16368 of the
// 16384 bytes.
MeshPainter::MeshPainter(const engine::Assets& assets) : _assets(assets), _jointRows(kJointsPerCall) {}

void MeshPainter::PaintShadows(const DrawList& list, DrawCounts& counts) {
    Paint(list, list.light, Pass::Shadow, counts.shadowTriangles, counts.shadowDrawCalls);
}

void MeshPainter::PaintFloors(const DrawList& list, const engine::DrawLight& light, DrawCounts& counts) {
    Paint(list, light, Pass::Floors, counts.triangles, counts.drawCalls);
}

void MeshPainter::PaintAboveFloors(const DrawList& list, DrawCounts& counts) {
    Paint(list, list.light, Pass::AboveFloors, counts.triangles, counts.drawCalls);
}

bool MeshPainter::Prepare(const engine::Mesh& mesh, bool posed) {
    // Asking for the group uploads the mesh if it is new. The shader is only looked for, not
    // built.
    const Group& group = GroupOf(mesh, posed);
    return _shaders.contains(group.VariantFor(group.LitPass()));
}

void MeshPainter::Paint(const DrawList& list, const engine::DrawLight& light, Pass pass, int& triangles,
                        int& drawCalls) {
    Gather(list, pass);
    const engine::Visibility visibility(list.camera, list.light);
    const Shader* shader = nullptr;
    std::optional<Variant> variant;
    int flushedAt = triangles;
    for (Group* group : _gathered) {
        // An empty variant differs from every real one, so the first group always picks a shader.
        if (variant != group->VariantFor(pass))
            shader = &UseShader(list, light, variant.emplace(group->VariantFor(pass)));
        GpuMesh& mesh = group->mesh;
        GpuTriangles& faces = mesh.Triangles(pass == Pass::Shadow);
        mesh.Bind();

        for (Instances rest = group->instances; !rest.empty();) {
            const MeshInstance& first = *rest.front();
            const Instances instances = rest.first(std::min(rest.size(), InstancesPerCall(first, faces)));
            rest = rest.subspan(instances.size());

            // The test runs only for meshes in patches. Those go one instance at a time, so the
            // transform of `first` is right for each box.
            const int indexCount = faces.Bind([&](const engine::Bounds& patch) {
                const auto box = engine::WorldBox::Around((patch.min + patch.max) / 2.f,
                                                          (patch.max - patch.min) / 2.f, first.transform);
                return pass == Pass::Shadow ? visibility.SeesShadowOf(box) : visibility.Sees(box);
            });
            if (indexCount == 0) continue;

            // All copies share one vertex buffer, which still holds the shape of the copy drawn
            // before.
            if (!first.mesh->blendShapes.empty()) mesh.Reshape(first.blendWeights);
            if (mesh.Influences() > 0) {
                shader->Set("jointCount", static_cast<int>(first.joints.size()));
                UploadJoints(instances);
            }
            UploadInstances(instances);

            const int count = static_cast<int>(instances.size());
            glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
            triangles += indexCount / 3 * count;
            ++drawCalls;
        }
        if (triangles - flushedAt > kTrianglesPerFlush) {
            glFlush();
            flushedAt = triangles;
        }
    }
}

MeshPainter::Group& MeshPainter::GroupOf(const engine::Mesh& mesh, bool posed) {
    // Builds a group only if it is missing. A map never moves its entries, so the pointers in
    // `_gathered` stay valid while others are added.
    return _groups.try_emplace({&mesh, posed}, mesh, posed).first->second;
}

void MeshPainter::Gather(const DrawList& list, Pass pass) {
    for (Group* group : _gathered) group->instances.clear();
    _gathered.clear();
    for (const MeshInstance& instance : list.Meshes()) {
        // A caster that is out of view can still throw its shadow into view.
        if (!(pass == Pass::Shadow ? instance.castsShadow : instance.inView)) continue;
        Group& group = GroupOf(*instance.mesh, !instance.joints.empty());
        if (pass != Pass::Shadow && pass != group.LitPass()) continue;
        if (group.instances.empty()) _gathered.push_back(&group);
        group.instances.push_back(&instance);
    }

    // Seen from above, the highest hides most. With it first, the depth test turns away the inside of a
    // money pile.
    for (Group* group : _gathered)
        std::ranges::sort(group->instances, std::greater(), [](const MeshInstance* instance) {
            return std::pair(instance->transform[3].y, instance);
        });
    std::ranges::sort(_gathered, std::greater(), [pass](const Group* group) {
        const MeshInstance* first = group->instances.front();
        // The variant comes first, so each shader is taken up once a pass, and height orders only
        // the groups within a variant. An origin at 1 with a mesh top at 0.5 counts as 1.5.
        return std::tuple(group->VariantFor(pass), first->transform[3].y + first->mesh->bounds.max.y, first);
    });
}

const Shader& MeshPainter::UseShader(const DrawList& list, const engine::DrawLight& light, Variant variant) {
    auto found = _shaders.find(variant);
    if (found == _shaders.end()) {
        const std::string defines =
            fmt::format("#define INFLUENCES {}\n#define JOINT_ROWS {}\n#define SHADOW_LOOKS {}\n{}",
                        variant.influences, kJointsPerCall * 3, static_cast<int>(variant.lookUp),
                        variant.pass == Pass::Shadow ? "#define SHADOW_PASS\n" : "");
        found = _shaders.try_emplace(variant, _assets, "mesh", defines).first;
    }

    const Shader& shader = found->second;
    shader.Use();
    if (variant.pass == Pass::Shadow) {
        shader.Set("viewProjection", light.shadowProjection);
        return shader;
    }
    shader.Set("viewProjection", list.camera.projection * list.camera.view);
    shader.Set("shadowProjection", light.shadowProjection);
    shader.Set("shadowOffset", ShadowOffset(variant.lookUp, light.shadowTexel));
    shader.Set("toSun", -light.direction);
    shader.Set("sky", light.sky);
    shader.Set("ground", light.ground);
    // The sun as a multiple of the sky: 0.8 over 0.4 gives 2. The lower limit of 0.01 keeps a
    // black sky from dividing by zero.
    shader.Set("sunGain", light.sun / glm::max(light.sky, 0.01f));
    return shader;
}

void MeshPainter::UploadInstances(Instances instances) {
    _instanceData.clear();
    for (const MeshInstance* instance : instances) {
        glm::mat4x3 dyes(engine::kOne, engine::kOne, engine::kOne, engine::kOne);
        for (size_t i = 0; i < instance->dyes.size(); ++i) dyes[static_cast<int>(i)] = instance->dyes[i];
        _instanceData.push_back({RowsOf(instance->transform), dyes});
    }
    Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instanceData, GL_STREAM_DRAW);

    // Attributes belong to the bound vertex array, and each mesh has its own, so they are set
    // here, while the instance buffer is still bound.
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute(kTransformInput + row, 4, GL_FLOAT, sizeof(InstanceData), row * sizeof(glm::vec4));
    for (GLuint dye = 0; dye < engine::kDyeCount; ++dye)
        SetAttribute(kDyesInput + dye, 3, GL_FLOAT, sizeof(InstanceData),
                     offsetof(InstanceData, dyes) + dye * sizeof(glm::vec3));
    // The rows take inputs 5 to 7 and the dyes follow from 8, so one run covers both. A divisor of
    // 1 moves them on once an instance instead of once a vertex.
    for (GLuint input = kTransformInput; input < kDyesInput + engine::kDyeCount; ++input)
        glVertexAttribDivisor(input, 1);
}

void MeshPainter::UploadJoints(Instances instances) {
    auto rows = _jointRows.begin();
    // Instances lie one after another: with 20 joints each, joint 3 of the instance at index 2 is
    // matrix 43. The instance's own transform is already multiplied in.
    for (const MeshInstance* instance : instances)
        for (const engine::Mat4& joint : instance->joints) *rows++ = RowsOf(instance->transform * joint);
    // The whole array is sent, however much of it is filled, so the buffer always has the size
    // that JOINT_ROWS stands for.
    Upload(GL_UNIFORM_BUFFER, _jointBuffer, _jointRows, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _jointBuffer);
}

}  // namespace desktop
