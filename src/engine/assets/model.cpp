/*
 * Loads a .glb file into a Model and hands out single meshes and clips from it. Model::Load reads
 * the bytes, Parse has tinygltf decode them, and Import turns the result into engine types with
 * the helpers in engine::gltf. Mesh::Load and Clip::Load both go through LoadPart, which loads the
 * whole model and picks one part by the name after "#".
 */
#include "engine/assets/model.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/model_accessors.h"
#include "engine/assets/model_import.h"

namespace engine {
namespace {

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    // Models are untextured and self-contained: no image is decoded and no other file is opened.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});

    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
        throw ContentError("not a valid .glb file: " + error.substr(0, error.find('\n')));
    // The error text above is cut at its first line break, so that the message stays on one line.
    return file;
}

std::shared_ptr<Model> Import(const tinygltf::Model& file) {
    auto model = std::make_shared<Model>();
    // The nodes are gone through, not the meshes: they carry the names that the artist gave, and the skins.
    for (const tinygltf::Node& node : file.nodes) {
        // Nodes without a mesh, such as joints, give no part. A mesh that two nodes use is
        // imported twice, once with the name and skin of each node.
        if (node.mesh < 0) continue;
        gltf::ImportedSkin skin;
        // The skin has to come before the mesh, because ImportMesh translates the joint numbers of
        // the vertices through `jointOfSlot`. Without a skin that list stays empty, which tells
        // ImportMesh to read no joints.
        if (node.skin >= 0) skin = gltf::ImportSkin(file, gltf::At(file.skins, node.skin, "skin"));

        auto mesh = std::make_shared<Mesh>(
            gltf::ImportMesh(file, gltf::At(file.meshes, node.mesh, "mesh"), skin.jointOfSlot));
        if (!node.name.empty()) mesh->name = node.name;
        // Adding to the end of a deque leaves its other elements where they are, so pointers taken
        // for earlier meshes stay valid. They last only as long as the Model does.
        if (node.skin >= 0) mesh->skeleton = &model->skeletons.emplace_back(std::move(skin.skeleton));
        model->meshes.push_back(std::move(mesh));
    }
    for (const tinygltf::Animation& animation : file.animations)
        model->clips.push_back(std::make_shared<Clip>(gltf::ImportClip(file, animation)));
    return model;
}

template <class T>
std::shared_ptr<T> LoadPart(Assets& assets, std::string_view reference, std::string_view kind,
                            std::vector<std::shared_ptr<T>> Model::*list) {
    // "plants/cactus_a#pot" splits into the model "plants/cactus_a" and the part "pot". Without
    // "#" the whole reference is the model and the name is empty.
    const size_t mark = reference.find('#');
    const std::string_view modelName = reference.substr(0, mark);
    const std::string_view name = mark == std::string_view::npos ? "" : reference.substr(mark + 1);
    const auto& parts = assets.Load<Model>(modelName).*list;
    // An empty name means the only part there is, whatever it is called. With several parts it
    // matches only a part that has no name itself, and otherwise ends in the error that lists the
    // choices.
    if (name.empty() && parts.size() == 1) return parts.front();

    std::vector<std::string_view> names;
    for (const auto& part : parts) {
        // If two parts share a name, the first in the file's order is taken.
        if (part->name == name) return part;
        names.push_back(part->name);
    }
    throw ContentError(fmt::format("models/{}.glb has no {} \"{}\"; after \"#\" name one of [{}]", modelName,
                                   kind, name, fmt::join(names, ", ")));
}

}  // namespace

std::shared_ptr<Model> Model::Load(Assets& assets, std::string_view name) {
    const std::string file = fmt::format("models/{}.glb", name);
    const std::string bytes = assets.ReadFile(file);
    try {
        return Import(Parse(bytes));
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

std::shared_ptr<Mesh> Mesh::Load(Assets& assets, std::string_view name) {
    return LoadPart(assets, name, "mesh", &Model::meshes);
}

std::shared_ptr<Clip> Clip::Load(Assets& assets, std::string_view name) {
    return LoadPart(assets, name, "clip", &Model::clips);
}

}  // namespace engine
