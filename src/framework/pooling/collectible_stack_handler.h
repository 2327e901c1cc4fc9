#pragma once

#include <vector>

#include "framework/pooling/stack_object.h"

enum class CollectWay { up, back, forward, left, right };

constexpr auto EnumNames(CollectWay) {
    return std::array{"up", "back", "forward", "left", "right"};
}

/// A trail of collected items that follows an anchor like a swinging chain.
class CollectibleStackHandler : public Component {
public:
    /// The first is nearest the anchor. Items must leave the trail before they are destroyed.
    const std::vector<StackObject*>& StackList() const { return stackList; }
    /// The anchor's position while the trail is empty.
    Vec3 LastCollectablePos() const;

    /// Adds them one by one, in place of any that an earlier call has yet to add.
    void AddCollectableAsync(int amount);
    /// Destroys the item.
    void RemoveAtGivenIndexOfList(int index);
    /// Cuts the trail, and leaves the items from `index` on where they are; a lone last item is destroyed.
    void RemoveAtFromGivenIndexOfList(int index);
    void SetCollectablesIndex();
    /// Sends a pulse from the end of the trail to the anchor.
    void DoMexicanWave();

    void ListFields(Fields& fields) override;
    void OnFixedStep() override;

    Action OnStackListUpdated;

private:
    Routine AddOneByOne(int amount);
    Vec3 WayVector() const;

    std::vector<StackObject*> stackList;
    bool isMexicanWaveOn = false;
    Node* initTransform = nullptr;
    float smoothSpeed = 10;
    const Template* stackObject = nullptr;
    ::CollectWay CollectWay = ::CollectWay::up;
    float mexicanWaveDelayRate = 15;
    float distance = 1.2f;
    RoutineHandle _addRun;
};
