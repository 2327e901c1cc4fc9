#pragma once

#include <vector>

#include "engine/assets/json.h"
#include "engine/scene/scene.h"

namespace engine {

/// Turns descriptions into nodes. All nodes are made first, so that a reference may point forwards.
class SceneBuilder {
public:
    /// `file` is for error messages.
    SceneBuilder(Scene& scene, std::string_view file) : _scene(scene), _file(file) {}

    Node& Build(const Json& description, Node* parent);
    void BuildChildren(const Json& description, Node* parent);

    /// Reads the fields, runs the installers, injects, and then creates and enables what is active.
    void Finish();

private:
    struct Built {
        Component* component;
        const Json* fields;
    };

    template <class Step>
    void ForEachBuilt(Step step);
    void ReadProperties(const Json& description, Node& node);
    std::string PlaceOf(const Node& node) const;

    Scene& _scene;
    std::string_view _file;
    std::vector<Built> _built;
};

}  // namespace engine
