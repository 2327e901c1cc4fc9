/*
 * Builds nodes from JSON in two stages. Build goes from parent to child, makes the nodes, reads
 * their own properties and attaches components whose fields are still unread, noting them in
 * _built. Finish then works through that list, so it belongs after the last Build. Nodes and list
 * point into the JSON, which has to stay alive meanwhile.
 */
#include "engine/scene/scene_builder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"

namespace engine {
namespace {

/// A record whose fields a lambda lists.
template <class Lister>
struct Listing {
    Lister ListFields;
};

template <class Lister>
void ReadFields(const JsonValue& json, Lister list) {
    Listing<Lister> listing{list};
    Fields::Read(json, listing);
}

/// Stands for a member that is read elsewhere.
struct Skipped {
    void Read(const JsonValue&) {}
};

const Json& MemberOrNull(const Json& object, const char* name) {
    // Static, because a reference to it is returned. Looping over a null does nothing, so
    // BuildChildren needs no check.
    static const Json null;
    const auto found = object.find(name);
    return found == object.end() ? null : *found;
}

}  // namespace

Node& SceneBuilder::Build(const Json& description, Node* parent) {
    Node& node = _scene.CreateNode("", parent);
    node._description = &description;
    ReadingAt([&] { return PlaceOf(node); }, [&] { ReadProperties(description, node); });
    BuildChildren(description, &node);
    return node;
}

void SceneBuilder::BuildChildren(const Json& description, Node* parent) {
    for (const Json& child : MemberOrNull(description, "children")) Build(child, parent);
}

template <class Step>
void SceneBuilder::ForEachBuilt(Step step) {
    for (const Built& built : _built) {
        Component& component = *built.component;
        const auto place = [&] {
            return fmt::format("{}: {}", PlaceOf(component.GetNode()), component.ContentName());
        };
        ReadingAt(place, [&] { step(component, *built.fields); });
    }
}

void SceneBuilder::Finish() {
    ForEachBuilt([](Component& component, const Json& json) {
        ReadFields(JsonValue(json, JsonValue::Rules::Strict, &component.GetNode()), [&](Fields& fields) {
            fields("enabled", component._isEnabled);
            component.ListFields(fields);
        });
    });
    // A pass of its own before the injection, since a component may need what an installer further
    // down the list binds.
    ForEachBuilt([this](Component& component, const Json&) {
        if (auto* installer = dynamic_cast<Installer*>(&component))
            installer->InstallBindings(_scene.Services());
    });
    ForEachBuilt(
        [this](Component& component, const Json&) { Fields::InjectInto(component, _scene.Services()); });
    // Last, so that hooks run from here find the fields read and the services injected in all
    // components of the list.
    for (const Built& built : _built) _scene.Refresh(*built.component);
}

void SceneBuilder::ReadProperties(const Json& description, Node& node) {
    ReadFields(JsonValue(description), [&node](Fields& fields) {
        Skipped skipped;
        fields("name", node._name);
        fields("template", skipped);
        fields("active", node._isActiveSelf);
        fields("tag", node._tag);
        fields("layer", node._layer);
        fields("position", node._localPosition);
        fields("rotation", node._localRotation);
        fields("scale", node._localScale);
        fields("components", skipped);
        fields("children", skipped);
    });
    // The parent was read before its children, so its flag is settled: an active node under an
    // inactive one gets true && false, hence false.
    node._isActive = node._isActiveSelf && node._parent->_isActive;

    const Json& components = MemberOrNull(description, "components");
    if (components.is_null()) return;
    for (const auto& [key, fields] : components.get_ref<const Json::object_t&>()) {
        // "AudioSource#music" tells two components of one type apart.
        const std::string_view name = key;
        // For "AudioSource#music" find gives 11, which leaves "AudioSource"; without a '#' it
        // gives npos, and substr keeps the whole key.
        std::unique_ptr<Component> component = Registry<Component>::Find(name.substr(0, name.find('#')))();
        component->_contentName = name;
        // The plain pointer is taken before the move below empties the unique_ptr.
        _built.push_back({component.get(), &fields});
        node.Attach(std::move(component));
    }
}

std::string SceneBuilder::PlaceOf(const Node& node) const {
    std::string place = fmt::format("{}: {}", _file, node.Path());
    // The nearest template wins: a child without one, under a node with "template": "car", is
    // reported with "(templates/car.json)".
    for (const Node* above = &node; above && above->_description; above = above->Parent()) {
        const Json& source = MemberOrNull(*above->_description, "template");
        if (source.is_string())
            return fmt::format("{} (templates/{}.json)", place, source.get<std::string>());
    }
    return place;
}

}  // namespace engine
