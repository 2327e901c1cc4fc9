/*
 * Flattens templates into plain descriptions while they load. Expand starts from the finished
 * description of the base, if one is named, and Apply lays the source's own members over it. Added
 * children go through Expand again, so templates nest to any depth. Scenes take the same path and
 * are then checked for stray members.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

void Apply(Json& node, const Json& changes, Assets& assets);

const Json::object_t& MembersOf(const Json& object) {
    if (!object.is_object())
        throw ContentError(fmt::format("expected an object, found {}", object.type_name()));
    return object.get_ref<const Json::object_t&>();
}

std::string NameOf(const Json& node) {
    const auto name = JsonValue(node).Member("name");
    return name ? ReadingAt("name", [&] { return name->AsString(); }) : "";
}

Json Expand(const Json& source, Assets& assets) {
    Json node = Json::object();
    // The assignment copies, so the changes applied next leave the loaded base as it was.
    if (const auto base = JsonValue(source).Member("template"))
        node = assets.Load<Template>(base->AsString()).Description();
    Apply(node, source, assets);
    return node;
}

// For "Body/Wheel" the name is "Body", and the search goes on in that child with "Wheel". Among
// children of one name only the first is searched.
Json& FindDescendant(Json& node, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (Json& child : node["children"])
        if (NameOf(child) == name)
            return name == path ? child : FindDescendant(child, path.substr(name.size() + 1));
    throw ContentError(fmt::format("there is no node \"{}\" to override", name));
}

void ApplyComponents(Json& components, const Json& changes) {
    // Apply's node[key] makes a null where the base has no components, and erase would throw on
    // that.
    if (components.is_null()) components = Json::object();
    for (const auto& [type, fields] : MembersOf(changes)) {
        if (fields.is_null()) {
            components.erase(type);
            continue;
        }
        ReadingAt(type, [&fields = fields] { MembersOf(fields); });
        // Merges one level deep: {"a": 1, "b": 2} updated with {"b": 3} keeps "a", but a nested
        // object is replaced whole.
        components[type].update(fields);
    }
}

void Apply(Json& node, const Json& changes, Assets& assets) {
    for (const auto& [key, value] : MembersOf(changes)) {
        if (key == "components") {
            ApplyComponents(node[key], value);
        } else if (key == "children") {
            if (!value.is_array()) throw ContentError("children: expected a list");
            // Children are added after those of the base; changing an inherited one takes an
            // override.
            for (const Json& child : value)
                node[key].push_back(ReadingAt(NameOf(child), [&] { return Expand(child, assets); }));
        } else if (key != "overrides") {
            node[key] = value;
        }
    }
    if (!changes.contains("overrides")) return;
    // Runs after the loop, so a path can also reach children that were just added.
    for (const auto& change : MembersOf(changes["overrides"]))
        ReadingAt(change.first, [&] { Apply(FindDescendant(node, change.first), change.second, assets); });
}

}  // namespace

std::shared_ptr<Template> Template::Load(Assets& assets, std::string_view name) {
    return std::make_shared<Template>(assets, fmt::format("templates/{}.json", name));
}

Template::Template(Assets& assets, std::string file) : _file(std::move(file)) {
    const std::string text = assets.ReadFile(_file);
    _description = std::make_shared<Json>(ReadingAt(_file, [&] { return Expand(*ParseJson(text), assets); }));
}

std::shared_ptr<SceneFile> SceneFile::Load(Assets& assets, std::string_view name) {
    auto scene = std::make_shared<SceneFile>(assets, FileOf(name));
    // Expand carries "template" over into the result, so a scene that names one at its top is
    // refused here.
    for (const auto& [key, value] : MembersOf(scene->Description()))
        if (key != "children")
            throw ContentError(fmt::format("{}: {}: a scene has only \"children\"", scene->File(), key));
    return scene;
}

std::string SceneFile::FileOf(std::string_view name) {
    return fmt::format("scenes/{}.json", name);
}

}  // namespace engine
