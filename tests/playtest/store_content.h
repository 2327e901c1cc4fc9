#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"

// What the store's scene file says. It can be asked before the store is loaded, and of fields that the
// components keep to themselves.
namespace playtest {

struct PlacedComponent {
    std::string path;  ///< Of its node, as content writes it: "/Shelves/ShelfCactus1".
    engine::JsonValue fields;
};

/// Every component of that type, in file order.
std::vector<PlacedComponent> PlacedInStore(std::string_view type);

/// The ids of all areas for sale.
std::vector<std::string> AllAreaIds();
/// Those that the tutorial has the player buy, in its order.
std::vector<std::string> TutorialAreaIds();
/// Those that the tutorial's end puts on sale.
std::vector<std::string> FinalAreaIds();

}  // namespace playtest
