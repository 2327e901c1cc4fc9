/*
 * Queues boxes as they move and puts their ground outlines into the navigation mesh later.
 * `OnMoved` only notes the box; `NavSystem::Mesh` then calls `Imprint` with its current footprint,
 * and an unchanged one leaves the mesh alone. Disabling withdraws the outline directly.
 */
#include "engine/navigation/nav_box.h"

#include "engine/assets/fields.h"
#include "engine/navigation/nav_system.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(NavFloor);
REGISTER_TYPE(NavObstacle);

void NavBox::ListFields(Fields& fields) {
    fields("center", _center);
    fields.Required("size", _size);
    fields("round", _isRound);
    // The mesh has tiles for no more, and a slip of some zeroes would take for ever to bake.
    constexpr float kLargestSide = 240;
    if (std::max(std::abs(_size.x), std::abs(_size.z)) > kLargestSide) throw ContentError("size: too large");
}

void NavBox::OnDisable() {
    NavSystem& system = SystemOf<NavSystem>();
    // The queue holds plain pointers and may hold this box more than once; an entry left in would
    // bring the outline back.
    std::erase(system._movedBoxes, this);
    Imprint(system._mesh, std::nullopt);
}

void NavBox::OnMoved() {
    SystemOf<NavSystem>()._movedBoxes.push_back(this);
}

Footprint NavBox::WorldFootprint(Vec3 center, Vec3 size) const {
    const Node& node = GetNode();
    const Vec2 forward = Normalized(OnGround(node.Forward()));
    return {.center = OnGround(node.Position() + node.Rotation() * center),
            .forward = forward == Vec2(0) ? OnGround(kForward) : forward,
            .halfSize = glm::abs(OnGround(size)) / 2.f,
            .isRound = _isRound};
}

void NavBox::Imprint(NavMesh& mesh, const std::optional<Footprint>& footprint) {
    if (footprint == _imprint) return;
    if (_imprint) mesh.Remove(_layer, *_imprint);
    // `Remove` finds a footprint by equality, so the exact one that was added is kept.
    _imprint = footprint;
    if (_imprint) mesh.Add(_layer, *_imprint);
}

void NavObstacle::ListFields(Fields& fields) {
    NavBox::ListFields(fields);
    fields("clearedCenter", _clearedCenter);
    fields("clearedSize", _clearedSize);
}

void NavObstacle::OnEnable() {
    NavBox::OnEnable();
    // The base call has queued this box, so when anybody is in the way `MakeRoom` bakes it in
    // before looking for free floor.
    SystemOf<NavSystem>().MakeRoom(WorldFootprint());
    if (_clearedSize) SystemOf<NavSystem>().MakeRoom(WorldFootprint(_clearedCenter, *_clearedSize));
}

}  // namespace engine
