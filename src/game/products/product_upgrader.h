#pragma once

#include "framework/prelude.h"

namespace engine {
class MeshRenderer;
struct Mesh;
}  // namespace engine
namespace Effects {
class ParticleFactory;
}

namespace ShopSystem {

/// Gives a plant its upgraded look where it stands.
class ProductUpgrader : public Component {
public:
    void Upgrade();

    void ListFields(Fields& fields) override;

private:
    Effects::ParticleFactory* _particleFactory = nullptr;
    MeshRenderer* meshFilter = nullptr;
    const Mesh* upgradeMesh = nullptr;
};

}  // namespace ShopSystem
