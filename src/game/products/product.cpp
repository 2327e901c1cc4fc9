/*
 * Gives plants their idle particle, returns them to their factory and lets that factory fill stack
 * areas. A plant holds at most one idle particle: setting another, or pooling the plant, first
 * sends the old one back.
 */
#include "game/products/product.h"

#include "game/effects/pooled_particle.h"
#include "game/stacks/stack_area.h"

namespace ShopSystem {

REGISTER_TYPE(Product);
REGISTER_TYPE(ProductFactory);

namespace {

constexpr Vec3 kSparklePosition{0, 1.8f, 0};

}  // namespace

void Product::SetIdleParticle(Effects::PooledParticle& particle) {
    StopIdleParticle();
    _idleParticle = &particle;
    particle.OnRelease(GetNode().LocalToWorld(kSparklePosition), &GetNode());
}

void Product::StopIdleParticle() {
    // The pointer is cleared before the particle is sent off, so a second call finds nothing to
    // stop.
    if (_idleParticle) std::exchange(_idleParticle, nullptr)->ManuelSendToPool(false);
}

void Product::ReturnToPool() {
    _factory->AddToPool(*this);
}

void Product::OnSentPool(bool isInit) {
    StopIdleParticle();
    JumpingItem::OnSentPool(isInit);
}

void Product::ListFields(Fields& fields) {
    JumpingItem::ListFields(fields);
    fields.Inject(_factory);
    fields("AltIdx", AltIdx);
    fields("productIndex", productIndex);
}

void ProductFactory::Stock(StackArea& area, int count, Node& source) {
    for (int i = 0; i < count; ++i) {
        Product& plant = GetProduct(area.StackAreaData().GetStackableIndex());
        plant.OnRelease(source.Position(), &source);
        area.AddItem(plant, area.SpacingFor(plant), false);
    }
}

void ProductFactory::ListFields(Fields& fields) {
    BaseLeveledFactory::ListFields(fields);
    // Upgraded pools start after this many plain ones: with 4, kind 1 in variant 1 is pool 1 + 1 *
    // 2 + 4 = 7.
    fields("_productCount", _productCount);
}

}  // namespace ShopSystem
