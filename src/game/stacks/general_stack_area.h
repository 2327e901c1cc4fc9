#pragma once

#include "game/stacks/stack_area.h"

namespace Effects {
class ParticleFactory;
}

namespace ShopSystem {

/// The area of a fixture. Now and then a plant in it sparkles.
class GeneralStackArea : public StackArea {
public:
    void RemoveStackable(IStackable& stackable, bool isTransfer) override;

    void ListFields(Fields& fields) override;

protected:
    void AddStackableToStack(IStackable& stackable) override;

private:
    Effects::ParticleFactory* _particleFactory = nullptr;
};

}  // namespace ShopSystem
