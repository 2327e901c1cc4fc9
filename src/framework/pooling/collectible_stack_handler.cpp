/*
 * Keeps a list of items trailing an anchor: a routine spawns and appends them at intervals, and
 * each fixed step eases every item towards the one before it. Each change made to the list here is
 * followed by `SetCollectablesIndex`, so that `stackIndex` matches the position and the listener
 * hears of it.
 */
#include "framework/pooling/collectible_stack_handler.h"

#include "framework/timers/better_wait_for_seconds.h"

REGISTER_TYPE(CollectibleStackHandler);

Vec3 CollectibleStackHandler::LastCollectablePos() const {
    return (stackList.empty() ? *initTransform : stackList.back()->GetNode()).Position();
}

void CollectibleStackHandler::AddCollectableAsync(int amount) {
    _addRun.Stop();
    _addRun = StartRoutine(AddOneByOne(amount));
}

void CollectibleStackHandler::RemoveAtGivenIndexOfList(int index) {
    // `at` throws for an index outside the list, before anything has changed.
    StackObject& item = *stackList.at(index);
    KillTweens(item.GetNode());
    stackList.erase(stackList.begin() + index);
    item.Pop();
    SetCollectablesIndex();
}

void CollectibleStackHandler::RemoveAtFromGivenIndexOfList(int index) {
    // Otherwise a running addition would go on growing the trail after the cut.
    _addRun.Stop();
    if (index == std::ssize(stackList) - 1) RemoveAtGivenIndexOfList(index);
    // Five items cut at 2 leave items 0 and 1. After the removal above, the size already equals
    // `index` and the loop does nothing.
    while (std::ssize(stackList) > std::max(index, 0)) {
        stackList.pop_back();
        SetCollectablesIndex();
    }
}

void CollectibleStackHandler::SetCollectablesIndex() {
    int index = 0;
    for (StackObject* item : stackList) item->stackIndex = index++;
    if (OnStackListUpdated) OnStackListUpdated();
}

void CollectibleStackHandler::DoMexicanWave() {
    // Counts from the end, so the last item starts at once: at a rate of 15, the fourth from the
    // end waits 3 / 15 = 0.2 s.
    for (std::size_t i = 0; i < stackList.size(); ++i)
        stackList.rbegin()[i]->CollectAnimation(i / mexicanWaveDelayRate);
}

void CollectibleStackHandler::ListFields(Fields& fields) {
    fields("stackList", stackList);
    fields("isMexicanWaveOn", isMexicanWaveOn);
    fields("initTransform", initTransform);
    fields("smoothSpeed", smoothSpeed);
    fields("stackObject", stackObject);
    fields("CollectWay", CollectWay);
    fields("mexicanWaveDelayRate", mexicanWaveDelayRate);
    fields("distance", distance);
}

void CollectibleStackHandler::OnFixedStep() {
    // The clamp keeps a high speed from carrying an item past its target.
    const float share = Clamp01(smoothSpeed * Time::kFixedDelta);
    const Node* leader = initTransform;
    for (const StackObject* item : stackList) {
        Node& node = item->GetNode();
        const Vec3 gap = leader == initTransform ? kZero : WayVector() * distance;
        node.SetRotation(Slerp(node.Rotation(), leader->Rotation(), share));
        node.SetPosition(Lerp(node.Position(), leader->Position() + gap, share));
        // The next item follows this one's new pose, so a move of the anchor runs down the whole
        // chain in one step, weaker at each link: at a share of 0.2, by 0.2, then 0.04.
        leader = &node;
    }
}

Routine CollectibleStackHandler::AddOneByOne(int amount) {
    for (int i = 0; i < amount; ++i) {
        Node& item = Scene::Current().Instantiate(*stackObject, LastCollectablePos(), kNoRotation);
        stackList.push_back(&item.Require<StackObject>());
        SetCollectablesIndex();
        co_await BetterWaitForSeconds::WaitRealtime(0.08f);
    }
    // Reached only after the last item; a run that is stopped sends no wave.
    if (isMexicanWaveOn) DoMexicanWave();
}

Vec3 CollectibleStackHandler::WayVector() const {
    // The order must match the enumerators of `CollectWay`: `left` is 3 and picks `-kRight`.
    const std::array ways{kUp, -kForward, kForward, -kRight, kRight};
    return ways[static_cast<std::size_t>(CollectWay)];
}
