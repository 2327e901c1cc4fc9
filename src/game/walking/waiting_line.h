#pragma once

#include <vector>

#include "framework/prelude.h"

namespace ShopSystem {

/// A queue of characters on a row of spots, with its head on the first. The spots lie in the frame of the
/// `owner` that the operations are given.
template <class Npc, class Point>
class WaitingLine {
public:
    int Length() const { return static_cast<int>(_customerNpcs.size()); }
    /// Null when nobody waits.
    Npc* First() const { return _customerNpcs.empty() ? nullptr : _customerNpcs.front(); }
    /// Null when every spot is held.
    Point* FreeSpot() { return HasRoom() ? &customerTargetPoints[_customerNpcs.size()] : nullptr; }
    bool HasRoom() const { return _customerNpcs.size() < customerTargetPoints.size(); }

    /// Needs room.
    void Join(Npc& npc, Node& owner) {
        npc.SetTargetPoint(customerTargetPoints.at(_customerNpcs.size()), owner);
        _customerNpcs.push_back(&npc);
    }

    /// Lets the head go; the others move up, which frees the last spot.
    Npc& Advance(Node& owner) {
        Npc& head = *_customerNpcs.at(0);
        _customerNpcs.erase(_customerNpcs.begin());
        for (int i = 0; i < Length(); ++i) _customerNpcs[i]->SetTargetPoint(customerTargetPoints[i], owner);
        customerTargetPoints[Length()].ResetPoint();
        return head;
    }

    void ListFields(Fields& fields) { fields("customerTargetPoints", customerTargetPoints); }

private:
    std::vector<Point> customerTargetPoints;
    std::vector<Npc*> _customerNpcs;
};

}  // namespace ShopSystem
