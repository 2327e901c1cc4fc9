/*
 * Lists the items of an area and places them: an added item gets the slot that follows the current
 * count, is listed, sent there and then reported. Apart from ClearItems, every way out goes
 * through RemoveStackable, where derived areas can hook in. Moves of several items run as routines
 * that take one item per interval and look it up afresh, since the area may change between two
 * steps.
 */
#include "game/stacks/stack_area.h"

#include "framework/haptics/haptic_manager.h"

namespace ShopSystem {

using TW::Kessit::Haptic::HapticManager;

namespace {

constexpr float kInterval = Stack::Constants::StackTransferInterval;

auto IsOfKind(StackType type) {
    return [type](const IStackable* item) {
        return type == StackType::Any || item->StackData().StackType == type;
    };
}

/// How many steps from the middle of `count` lines the line with this index lies.
float FromMiddle(int index, int count) {
    // Three lines lie at -1, 0 and 1, two at -0.5 and 0.5.
    return static_cast<float>(index) + 0.5f - static_cast<float>(count) / 2;
}

}  // namespace

bool StackArea::CheckHasEnoughItem(int count, StackType type) const {
    return std::ranges::count_if(_stackables, IsOfKind(type)) >= count;
}

Vec3 StackArea::GetNextStackPoint(int activeStackCount, Vec3 customOffsetData, Vec3 ownOffset) const {
    const StackAreaDataSO& layout = *_stackAreaData;
    const int columns = layout.HorizontalLineCount;
    const int rows = layout.DepthLineCount;
    // With 2 columns and 3 rows, index 7 falls in layer 1 at place 1: column 1, row 0, so x is 0.5
    // and z is -1 spacings from the middle.
    const int layer = activeStackCount / (columns * rows);
    const int inLayer = activeStackCount % (columns * rows);

    Vec3 point{customOffsetData.x * FromMiddle(inLayer % columns, columns),
               CalculateHeightOffset(layer, customOffsetData, ownOffset),
               customOffsetData.z * FromMiddle(inLayer / columns, rows)};
    point += layout.ExtraOffsetForEachLine * static_cast<float>(layer);
    if (activeStackCount < std::ssize(layout.EachStackableOffsets))
        point += layout.EachStackableOffsets[activeStackCount];
    return point;
}

float StackArea::CalculateHeightOffset(int layer, Vec3 spacing, Vec3 ownOffset) const {
    // A mixed area cannot multiply one height by the layer, so it adds up what it holds.
    if (_stackAreaData->StackType == StackType::Any) return CalculateOneLineHeightOffset(spacing, ownOffset);
    return static_cast<float>(layer) * spacing.y;
}

float StackArea::CalculateOneLineHeightOffset(Vec3 spacing, Vec3 ownOffset) const {
    // No flag says that the spacing is overridden, so a difference from the item's own offset
    // tells. Held heights of 0.2 and 0.3 put the next item at 0.5, or at 0.8 with an overridden
    // 0.4.
    const bool isOverridden = glm::distance(spacing, ownOffset) >= 1e-5f;
    float height = 0;
    for (const IStackable* held : _stackables) height += isOverridden ? spacing.y : held->GetOffsetData().y;
    return height;
}

Vec3 StackArea::SpacingFor(const IStackable& stackable) const {
    return _stackAreaData->IsOverrideStackableOffset ? _stackAreaData->StackableOffset
                                                     : stackable.GetOffsetData();
}

Vec3 StackArea::CalculateInitialLocalEuler(const Node& item) const {
    return _stackAreaData->IsOverrideStackableRotation ? _stackAreaData->StackableRotation
                                                       : item.LocalEuler();
}

void StackArea::AddItem(IStackable& stackable, bool isCanVibrate) {
    AddItem(stackable, stackable.GetOffsetData(), isCanVibrate);
}

void StackArea::AddItem(IStackable& stackable, Vec3 overriddenStackableOffset, bool isCanVibrate) {
    // Comes before the item is listed: the count is then its index, and its own height stays out
    // of the sum.
    _stackPointer = GetNextStackPoint(GetItemCount(), overriddenStackableOffset, stackable.GetOffsetData());
    _stackables.push_back(&stackable);
    AddStackableToStack(stackable);
    _lastStackOffsetData = overriddenStackableOffset;
    OnStackCountUpdated(GetItemCount());
    if (isCanVibrate) HapticManager::StackHaptic();
}

void StackArea::AddStackableToStack(IStackable& stackable) {
    SendToSlot(stackable, _stackPointer);
}

void StackArea::SendToSlot(IStackable& stackable, Vec3 localPosition) {
    stackable.AddToStack(_stackHolder ? *_stackHolder : GetNode(), localPosition,
                         CalculateInitialLocalEuler(stackable.Transform()), *this);
}

void StackArea::RemoveStackable(IStackable& stackable, bool /*isTransfer*/) {
    _lastStackOffsetData = stackable.GetOffsetData();
    --_assignedCount;
    // Precedes the erase, so that a derived area can still find the item's place in the list.
    HandleStackRemovedExtraFeatures(stackable);
    std::erase(_stackables, &stackable);
    OnStackCountUpdated(GetItemCount());
}

IStackable* StackArea::TakeNewest(StackType type, bool isTransfer) {
    const auto newest = std::find_if(_stackables.rbegin(), _stackables.rend(), IsOfKind(type));
    if (newest == _stackables.rend()) return nullptr;
    // Copied out first, since the erase in RemoveStackable invalidates the iterator.
    IStackable* item = *newest;
    RemoveStackable(*item, isTransfer);
    return item;
}

// Calls onComplete at once, without waiting for the landing, and not at all when there is no item
// of the kind.
void StackArea::TransferItem(StackType type, StackArea& target, bool isCanVibrate, const Action& onComplete) {
    IStackable* item = TakeNewest(type, true);
    if (!item) return;
    target.AddItem(*item, target.SpacingFor(*item), isCanVibrate);
    if (onComplete) onComplete();
}

IStackable* StackArea::ReleaseItem(StackType type, Node& target, Vec3 localPosition, bool isCanVibrate,
                                   const Action& onComplete) {
    IStackable* item = TakeNewest(type, false);
    if (!item) return nullptr;
    item->ReleaseFromStack(target, localPosition);
    if (onComplete) onComplete();
    if (isCanVibrate) HapticManager::StackHaptic();
    return item;
}

void StackArea::TransferItems(StackType type, int count, StackArea& target, bool isCanVibrate,
                              Action onComplete) {
    // With too few items onComplete never runs; a count of 0 passes, and it runs though nothing
    // moves.
    if (CheckHasEnoughItem(count, type))
        StartRoutine(ItemTransferHandler(type, count, target, isCanVibrate, onComplete));
}

void StackArea::TransferAllItems(StackArea& target, bool isCanVibrate, Action onComplete) {
    StartRoutine(AllItemsTransferHandler(target, isCanVibrate, onComplete));
}

void StackArea::ReleaseAllItems(Node& target, Vec3 localPosition, bool isCanVibrate, Action onComplete) {
    StartRoutine(AllItemsTransferHandler(target, localPosition, isCanVibrate, onComplete));
}

// Holds the target by reference across the waits, so that area must outlive the run.
Routine StackArea::ItemTransferHandler(StackType type, int count, StackArea& target, bool isCanVibrate,
                                       Action onComplete) {
    float lastDuration = 0;
    for (int moved = 0; moved < count; ++moved) {
        IStackable* item = TakeNewest(type, true);
        // Others may have taken items since the count was checked.
        if (!item) break;
        target.AddItem(*item, isCanVibrate);
        lastDuration = item->StackData().StackingDuration;
        co_await Seconds(kInterval);
    }
    // Comes on top of the last interval: 0.25 seconds of stacking make 0.35 after the last item
    // left.
    co_await Seconds(lastDuration);
    if (onComplete) onComplete();
}

Routine StackArea::ItemTransferHandler(int count, StackArea& target, bool isCanVibrate, Action onComplete) {
    return ItemTransferHandler(StackType::Any, count, target, isCanVibrate, onComplete);
}

Routine StackArea::AllItemsTransferHandler(StackArea& target, bool isCanVibrate, Action onComplete) {
    // The number is fixed at the call: an item that arrives during the run adds no step, and being
    // the newest it leaves ahead of older ones.
    return ItemTransferHandler(GetItemCount(), target, isCanVibrate, onComplete);
}

Routine StackArea::AllItemsTransferHandler(Node& target, Vec3 localPosition, bool isCanVibrate,
                                           Action onComplete) {
    float lastDuration = 0;
    for (int left = GetItemCount(); left > 0; --left) {
        const IStackable* item = ReleaseItem(StackType::Any, target, localPosition, isCanVibrate);
        if (!item) break;
        lastDuration = item->StackData().StackingDuration;
        co_await Seconds(kInterval);
    }
    // Here the interval just waited counts towards the landing: 0.25 seconds of stacking leave
    // 0.15. The max keeps a shorter duration, or an empty area's 0, from giving a negative wait.
    co_await Seconds(std::max(0.f, lastDuration - kInterval));
    if (onComplete) onComplete();
}

void StackArea::ResetAllItems() {
    // Counts down instead of walking the list, which shrinks with each release. All go in one
    // call, without the interval.
    for (int left = GetItemCount(); left > 0; --left) ReleaseItem(StackType::Any, GetNode(), kZero, false);
}

void StackArea::ListFields(Fields& fields) {
    fields("_stackAreaData", _stackAreaData);
    fields.Optional("_stackHolder", _stackHolder);
}

}  // namespace ShopSystem
