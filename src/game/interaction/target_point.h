#pragma once

#include "framework/prelude.h"

namespace Navigation {

class TargetPoint;

/// A character that can be sent to a spot.
class ITargetFollower {
public:
    /// Sets off for the spot, and takes it.
    virtual void SetTargetPoint(TargetPoint& targetPoint, Node& owner) = 0;

protected:
    ~ITargetFollower() = default;
};

/// A spot beside a fixture, which is free or held by one follower. In JSON: {"SnapPoint": [x, y, z]}.
class TargetPoint {
public:
    /// The spot in the world. The owner's scale does not move it.
    Vec3 GetPoint(const Node& owner) const { return owner.Position() + owner.Rotation() * SnapPoint; }

    ITargetFollower* BoundTargetFollower() const { return TargetFollower; }
    bool IsFilled() const { return TargetFollower != nullptr; }
    /// A spot that is held is taken over.
    void TriggerFill(ITargetFollower& follower);
    void OverwriteFill(ITargetFollower& follower) { TargetFollower = &follower; }
    void ResetPoint() { TargetFollower = nullptr; }

    virtual bool CheckIsViableToDetection() const { return true; }

    /// Its state, as a debugging aid would draw it.
    Color GetColor() const;
    static Color GetFilledColor() { return {1, 0, 0}; }
    static Color GetViableEmptyColor() { return {0, 1, 0}; }
    static Color GetNotViableColor() { return {0, 0, 0}; }

    void ListFields(Fields& fields) { fields("SnapPoint", SnapPoint); }

    /// From the owner, turned with it.
    Vec3 SnapPoint = kZero;
    int BoundQueueIndex = 0;

protected:
    ~TargetPoint() = default;

    virtual void HandlePointAlreadyFillCheck() {}

private:
    ITargetFollower* TargetFollower = nullptr;
};

class ShelfCustomerTargetPoint final : public TargetPoint {};
class ShelfWorkerTargetPoint final : public TargetPoint {};
class CheckoutTargetPoint final : public TargetPoint {};
class StorageCounterTargetPoint final : public TargetPoint {};
class CashQueueTargetPoint final : public TargetPoint {};
class StorageWorkerTargetPoint final : public TargetPoint {};

/// Null when all are held.
template <class Points>
auto* FirstFreePoint(Points& points) {
    const auto found = std::ranges::find(points, false, &TargetPoint::IsFilled);
    return found == points.end() ? nullptr : &*found;
}

template <class Points>
int CountFilledPoints(const Points& points) {
    return static_cast<int>(std::ranges::count(points, true, &TargetPoint::IsFilled));
}

/// Moves the cursor on, round and round, to the next free spot and gives it, so that the first call gives the
/// second spot of all free; when all are held, the next in turn.
template <class Point>
Point& NextFreePointInTurn(std::vector<Point>& points, std::size_t& cursor) {
    for (std::size_t tried = 0; tried < points.size(); ++tried) {
        cursor = (cursor + 1) % points.size();
        if (!points[cursor].IsFilled()) return points[cursor];
    }
    // All are held, or there are none, which `at` reports.
    if (!points.empty()) cursor = (cursor + 1) % points.size();
    return points.at(cursor);
}

}  // namespace Navigation
