/*
 * Switches a pooled object between hidden under its pool parent and shown in the scene.
 */
#include "framework/factories/factory_product.h"

namespace FactorySystem {

void FactoryProduct::OnSentPool(bool /*isInit*/) {
    GetNode().SetActive(false);
    SetIsActive(false);
    GetNode().SetParent(_poolParent, Keep::LocalPose);
}

void FactoryProduct::OnRelease(Vec3 position, Node* parent) {
    GetNode().SetParent(parent ? parent : _poolParent);
    // Placed after the parent is set and before activation, so its components wake up in the right
    // place.
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
    SetIsActive(true);
}

void FactoryProduct::OnCreate() {
    GetNode().SetActive(false);
}

}  // namespace FactorySystem
