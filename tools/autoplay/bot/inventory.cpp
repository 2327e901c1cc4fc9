/*
 * Finds pooled objects that are out of their pool although nothing in the scene holds them.
 * TakeStock() searches the scene and notes such items with the time, and Observe() clears a
 * suspect that is in order again or declares it lost after 8 seconds. The delay is needed because
 * items in flight are briefly held by nothing.
 */
#include "bot/inventory.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "game/checkout/package.h"
#include "game/customers/customer_npc.h"
#include "game/effects/pooled_particle.h"
#include "game/products/product.h"
#include "game/stacks/stack_area.h"
#include "game/staff/employee_controller.h"
#include "game/staff/employee_npc.h"
#include "game/walking/shopper_spawner.h"

namespace autoplay {

namespace {

using Item = Inventory::Item;
using Units::CustomerNpcs::CustomerNpc;

/// Longer than any flight, sale or one-off effect.
constexpr double kLongestTimeAstray = 8;

// Item and area must agree: the area is active and lists the item exactly once, so a double entry
// fails as well.
bool IsListed(const ShopSystem::IStackable& item) {
    const ShopSystem::StackArea* area = item.BoundStackArea();
    return area && area->GetNode().IsActive() && std::ranges::count(area->Stackables(), &item) == 1;
}

/// A package belongs to its customer, and so does the plant that stands on it.
bool IsTakenHome(const Item& item) {
    const auto* customer = item.GetNode().GetInParents<CustomerNpc>();
    return customer && customer->Package &&
           item.GetNode().GetInParents<FactorySystem::Package>() == customer->Package;
}

/// Where a spawner has more shoppers about than it knows of, there is no telling which one it has forgotten.
bool IsCountedAsVisitor(const Node& shopper) {
    // If 5 shoppers stand under a spawner that counts 4, all 5 fail here.
    const auto* spawner = shopper.GetInParents<Units::ShopperSpawner>();
    return spawner && std::ssize(spawner->GetNode().GetAllInChildren<Units::Shopper>()) ==
                          spawner->ActiveCustomerCount();
}

// What is taken home passes before the stack test, so it needs no entry in an area. An inactive
// item, or one of a kind not tested here, counts as not held.
bool IsHeld(const Item& item) {
    const Node& node = item.GetNode();
    if (!node.IsActive()) return false;
    if (IsTakenHome(item)) return true;
    if (const auto* stackable = dynamic_cast<const ShopSystem::IStackable*>(&item))
        return IsListed(*stackable);
    if (dynamic_cast<const Effects::PooledParticle*>(&item)) {
        // An effect without such a plant is astray from the start and has the 8 seconds to return
        // to its pool.
        const auto* wearer = node.GetInParents<ShopSystem::Product>();
        return wearer && wearer->HasIdleParticle();
    }
    if (const auto* employee = dynamic_cast<const Units::EmployeeNpcs::EmployeeNpc*>(&item)) {
        const auto& crew = Scene::Current().Find<Units::EmployeeNpcs::EmployeeController>()->EmployeeNpcList;
        return std::ranges::count(crew, employee) == 1;
    }
    return dynamic_cast<const Units::Shopper*>(&item) && IsCountedAsVisitor(node);
}

bool IsAstray(const Item& item) {
    return !item.IsInPool() && !IsHeld(item);
}

}  // namespace

// Items under suspicion keep their first time and lost ones are not noted again, so frequent calls
// neither restart the wait nor add duplicates.
void Inventory::TakeStock() {
    for (const Item* item : Scene::Current().FindAll<Item>(true))
        if (IsAstray(*item) && !_lost.contains(item) &&
            std::ranges::count(_suspects, item, &Suspect::item) == 0)
            _suspects.push_back({item, Time::Now()});
}

void Inventory::Observe() {
    std::erase_if(_suspects, [this](const Suspect& suspect) {
        // One moment in order clears the item; if it strays again, a later TakeStock() starts a
        // new wait.
        if (!IsAstray(*suspect.item)) return true;
        // An item noted at 10 s is lost in the first check at 18 s or later.
        if (Time::Now() < suspect.since + kLongestTimeAstray) return false;
        _lost.insert(suspect.item);
        return true;
    });
}

}  // namespace autoplay
