/*
 * Swaps the plant's mesh for the upgraded one in a single step and releases a particle just above
 * it, with no node handed over for it to follow.
 */
#include "game/products/product_upgrader.h"

#include "engine/assets/model.h"
#include "engine/render/mesh_renderer.h"
#include "game/effects/particle_factory.h"

namespace ShopSystem {

REGISTER_TYPE(ProductUpgrader);

void ProductUpgrader::Upgrade() {
    meshFilter->SetMesh(upgradeMesh);
    _particleFactory->GetPlantUpgradeParticle().OnRelease(GetNode().Position() + kUp, nullptr);
}

void ProductUpgrader::ListFields(Fields& fields) {
    fields.Inject(_particleFactory);
    fields("meshFilter", meshFilter);
    fields("upgradeMesh", upgradeMesh);
}

}  // namespace ShopSystem
