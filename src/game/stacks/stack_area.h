#pragma once

#include "game/stacks/stack_contracts.h"

namespace ShopSystem {

/// The items of one holder, oldest first, and where each of them stands. Adding never refuses: whoever gives
/// asks `CheckHasCapacity` first.
///
/// Fields:
///   _stackAreaData  a `StackAreaDataSO`
///   _stackHolder    the node under which the items hang (its own)
class StackArea : public Component {
public:
    /// The new count, after every addition and removal.
    Event<int> OnStackCountUpdated;

    const StackAreaDataSO& StackAreaData() const { return *_stackAreaData; }
    const std::vector<IStackable*>& Stackables() const { return _stackables; }

    int CapacityAmount() const { return _capacityAmount; }
    virtual void SetCapacity(int amount) { _capacityAmount = amount; }

    int GetItemCount() const { return static_cast<int>(_stackables.size()); }
    int GetItemCountToFillCapacity() const { return _capacityAmount - GetItemCount(); }
    bool CheckHasCapacity() const { return !_stackAreaData->HasCapacityLimit || !IsFull(); }
    bool CheckHasAnyItem() const { return !_stackables.empty(); }
    bool CheckHasEnoughItem(int count, StackType type) const;
    bool CheckIsSuitableForMultiTransfer() const { return CheckHasAnyItem(); }
    /// Compares with the capacity even where that is no limit.
    bool IsFull() const { return GetItemCount() >= _capacityAmount; }
    bool MoreThanHalfFull() const { return 2 * GetItemCount() >= _capacityAmount; }

    // Items reserved for takers

    int AssignedCount() const { return _assignedCount; }
    void SetAssignedCount(int count) { _assignedCount = count; }
    void AssingItems(int count) { _assignedCount += count; }
    void ReAssingItems(int count) { _assignedCount = std::max(0, _assignedCount - count); }
    void ResetAssingInfo() { _assignedCount = 0; }
    int GetUnAssignedItemCount() const { return GetItemCount() - _assignedCount; }

    // The layout

    /// The place, in the holder's space, of the item with this index.
    Vec3 GetNextStackPoint(int activeStackCount, Vec3 customOffsetData, Vec3 ownOffset) const;
    /// The spacing that this area gives the item: its own, unless the layout overrides that.
    Vec3 SpacingFor(const IStackable& stackable) const;
    Vec3 CalculateInitialLocalEuler(const Node& item) const;
    bool CheckIsAreaHasOneHorizontalLine() const { return _stackAreaData->HorizontalLineCount == 1; }
    bool CheckIsAreaHasOneDepthLine() const { return _stackAreaData->DepthLineCount == 1; }

    // One item. Asked for a kind, an area picks the newest of that kind; without one it does nothing.

    void AddItem(IStackable& stackable, bool isCanVibrate);
    void AddItem(IStackable& stackable, Vec3 overriddenStackableOffset, bool isCanVibrate);
    /// The caller moves the item on.
    virtual void RemoveStackable(IStackable& stackable, bool isTransfer);
    void TransferItem(StackType type, StackArea& target, bool isCanVibrate, const Action& onComplete = {});
    /// The item flies to a point under `target`, and from there to its pool.
    IStackable* ReleaseItem(StackType type, Node& target, Vec3 localPosition, bool isCanVibrate,
                            const Action& onComplete = {});

    // Several items, one after another. `onComplete` follows the last one's landing.

    /// Does nothing unless it holds `count` of them.
    void TransferItems(StackType type, int count, StackArea& target, bool isCanVibrate,
                       Action onComplete = {});
    void TransferAllItems(StackArea& target, bool isCanVibrate, Action onComplete = {});
    void ReleaseAllItems(Node& target, Vec3 localPosition, bool isCanVibrate, Action onComplete = {});

    // All items at once

    /// Releases them to the area's own node.
    virtual void ResetAllItems();
    /// Forgets them without any report, for an owner that has pooled them itself.
    void ClearItems() { _stackables.clear(); }

    void ListFields(Fields& fields) override;

protected:
    StackArea() = default;

    /// Sends an item that has just been listed to its slot.
    virtual void AddStackableToStack(IStackable& stackable);
    void SendToSlot(IStackable& stackable, Vec3 localPosition);
    /// Called while the item is still listed.
    virtual void HandleStackRemovedExtraFeatures(IStackable&) {}

    /// The spacing of the last item added, or the own offset of the last one removed.
    Vec3 _lastStackOffsetData = kZero;

private:
    float CalculateHeightOffset(int layer, Vec3 spacing, Vec3 ownOffset) const;
    float CalculateOneLineHeightOffset(Vec3 spacing, Vec3 ownOffset) const;
    /// Removes the newest item of the kind, if there is any.
    IStackable* TakeNewest(StackType type, bool isTransfer);

    Routine ItemTransferHandler(StackType type, int count, StackArea& target, bool isCanVibrate,
                                Action onComplete);
    Routine ItemTransferHandler(int count, StackArea& target, bool isCanVibrate, Action onComplete);
    Routine AllItemsTransferHandler(StackArea& target, bool isCanVibrate, Action onComplete);
    Routine AllItemsTransferHandler(Node& target, Vec3 localPosition, bool isCanVibrate, Action onComplete);

    const StackAreaDataSO* _stackAreaData = nullptr;
    Node* _stackHolder = nullptr;
    /// The slot of the item that was added last.
    Vec3 _stackPointer = kZero;
    int _assignedCount = 0;
    int _capacityAmount = 0;
    std::vector<IStackable*> _stackables;
};

}  // namespace ShopSystem
