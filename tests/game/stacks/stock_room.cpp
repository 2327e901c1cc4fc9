/*
 * Builds a small scene of stack areas from an inline JSON list of nodes and fills them with pooled
 * plants. Open loads the list, whose installer entry binds the three factories it finds by path,
 * and then steps the world once. Put takes its plants from the products pool in that scene, so
 * Open has to run first.
 */
#include "stock_room.h"

#include "game/effects/particle_factory.h"

namespace support {

using namespace ShopSystem;

namespace {

struct StockRoomInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Bind(GetNode().Find("/Products")->Require<ProductFactory>());
        container.Bind(GetNode().Find("/Garbage")->Require<GarbageFactory>());
        container.Bind(GetNode().Find("/Effects")->Require<Effects::ParticleFactory>());
    }
};
REGISTER_TYPE(StockRoomInstaller);

}  // namespace

void StockRoom::Open(std::string_view moreNodes) {
    // The extra nodes are spliced between two entries of the array, so without their closing comma
    // the JSON would not parse.
    Load(R"([
        {"name": "Installer", "components": {"StockRoomInstaller": {}}},
        {"name": "Effects", "template": "factories/effects"},
        {"template": "factories/products"},
        {"template": "factories/garbage"},)" +
         std::string(moreNodes) + R"(
        {"name": "Shelf", "position": [5, 0, 0], "components": {
            "GeneralStackArea": {"_stackAreaData": "SO/Stack/Areas/Cactus Shelf"},
            "ShelfStackController": {"StackArea": ".", "ID": "one", "_testCapacity": 9,
                                     "ShakeModelTransform": "."}}},
        {"name": "Bin", "position": [-5, 0, 0], "components": {
            "GeneralStackArea": {"_stackAreaData": "SO/Stack/Areas/Trash Bin"},
            "ShelfStackController": {"StackArea": ".", "IsGarbage": true, "saveProducts": false}}},
        {"name": "Hands", "components": {
            "CustomerStackArea": {"_stackAreaData": "SO/Stack/Areas/Hands"},
            "CustomerStackController": {"StackArea": ".", "_minStackCapacity": 3, "_maxStackCapacity": 3}}}])");
    Step();
}

Product& StockRoom::Put(StackType kind, StackArea& area) {
    Product& plant = Plants().GetProduct(PoolIndexOf(kind));
    plant.OnRelease(kZero, nullptr);
    // The spacing is looked up for this very plant, not once for the area.
    area.AddItem(plant, area.SpacingFor(plant), false);
    return plant;
}

}  // namespace support
