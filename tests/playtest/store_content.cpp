/*
 * Reads the store's scene description as plain JSON, without building the scene. `Collect` walks
 * the node tree, and the id lists are made from what it finds. Lists that name areas by path are
 * matched against the paths it has put together.
 */
#include "playtest/store_content.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/scene/template.h"

namespace playtest {

using namespace engine;

namespace {

// A node is added before its children, which gives file order. The outermost parent is not looked
// at itself; paths grow from its empty one, as "/Shelves" and then "/Shelves/ShelfCactus1".
void Collect(const JsonValue& parent, const std::string& parentPath, std::string_view type,
             std::vector<PlacedComponent>& found) {
    const auto children = parent.Member("children");
    for (std::size_t i = 0; children && i < children->ListSize(); ++i) {
        const JsonValue node = (*children)[i];
        const std::string path = parentPath + "/" + node.Member("name").value().AsString();
        if (const auto components = node.Member("components"))
            if (const auto fields = components->Member(type)) found.push_back({path, *fields});
        Collect(node, path, type, found);
    }
}

std::string IdOf(const PlacedComponent& area) {
    return area.fields.Member("ID").value().AsString();
}

std::vector<std::string> AreasListedIn(std::string_view type, std::string_view field) {
    const std::vector<PlacedComponent> areas = PlacedInStore("PurchasableWorldObject");
    std::vector<std::string> ids;
    // Ids follow the owners' file order, then each owner's own list; an area named twice gives its
    // id twice.
    for (const PlacedComponent& owner : PlacedInStore(type)) {
        const JsonValue paths = owner.fields.Member(field).value();
        for (std::size_t i = 0; i < paths.ListSize(); ++i) {
            // Paths must match to the letter, leading slash included. One without an area throws,
            // so a renamed node shows up here and not as a shorter list.
            const auto area = std::ranges::find(areas, paths[i].AsString(), &PlacedComponent::path);
            if (area == areas.end()) throw ContentError("there is no area at " + paths[i].AsString());
            ids.push_back(IdOf(*area));
        }
    }
    return ids;
}

}  // namespace

std::vector<PlacedComponent> PlacedInStore(std::string_view type) {
    std::vector<PlacedComponent> found;
    Collect(JsonValue(Service<Assets>().Load<SceneFile>("store").Description()), "", type, found);
    return found;
}

std::vector<std::string> AllAreaIds() {
    std::vector<std::string> ids;
    for (const PlacedComponent& area : PlacedInStore("PurchasableWorldObject")) ids.push_back(IdOf(area));
    return ids;
}

std::vector<std::string> TutorialAreaIds() {
    return AreasListedIn("UnlockObjective", "unlockables");
}

std::vector<std::string> FinalAreaIds() {
    return AreasListedIn("ObjectiveController", "finalPurchasables");
}

}  // namespace playtest
