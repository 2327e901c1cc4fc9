#include "game/stacks/general_stack_area.h"

#include "game/effects/particle_factory.h"
#include "game/products/product.h"

namespace ShopSystem {

REGISTER_TYPE(GeneralStackArea);

void GeneralStackArea::AddStackableToStack(IStackable& stackable) {
    StackArea::AddStackableToStack(stackable);
    // Any other item would ignore the particle, which would then never return to its pool.
    if (_particleFactory->CanPlayIdleParticle() && dynamic_cast<Product*>(&stackable))
        stackable.SetIdleParticle(_particleFactory->GetPlantIdleParticle());
}

void GeneralStackArea::RemoveStackable(IStackable& stackable, bool isTransfer) {
    StackArea::RemoveStackable(stackable, isTransfer);
    if (auto* plant = dynamic_cast<Product*>(&stackable)) plant->StopIdleParticle();
}

void GeneralStackArea::ListFields(Fields& fields) {
    StackArea::ListFields(fields);
    fields.Inject(_particleFactory);
}

}  // namespace ShopSystem
