#pragma once

#include "engine/assets/json.h"

namespace engine {

/// The description of a node and its descendants, from "templates/<name>.json". The templates that it places
/// in turn, and its overrides of them, are worked in when it is loaded.
class Template : public Asset {
public:
    static std::shared_ptr<Template> Load(Assets& assets, std::string_view name);

    Template(Assets& assets, std::string file);

    const std::string& File() const { return _file; }
    const Json& Description() const { return *_description; }

private:
    std::string _file;
    std::shared_ptr<const Json> _description;
};

/// The description of a scene, from "scenes/<name>.json": its "children" are the top-level nodes.
class SceneFile : public Template {
public:
    using Template::Template;

    static std::shared_ptr<SceneFile> Load(Assets& assets, std::string_view name);
    static std::string FileOf(std::string_view name);
};

}  // namespace engine
