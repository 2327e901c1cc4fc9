#pragma once

#include "framework/prelude.h"

namespace UnlockableSystem {

class PurchasableWorldObject;

struct StaticVariables {
    /// Keeps a price marker out of sight and reach until its area is for sale.
    static constexpr Vec3 UnlockableOffset{0, -200, 0};
};

/// Something that comes to life when the area that it is attached to is bought.
class IUnlockable {
public:
    /// Called once when the area starts. One that was bought in an earlier run never calls `Unlock`.
    virtual void InitOnLoad(bool isUnlocked) = 0;
    virtual void Unlock() = 0;
    virtual void Lock() = 0;
    virtual Node& Transform() const = 0;

    /// Whether the area that it is attached to is bought.
    virtual bool IsUnlocked() const;
    /// Puts it on the floor.
    virtual void SetUnlockable();

protected:
    ~IUnlockable() = default;

private:
    friend class PurchasableWorldObject;

    /// The area fills this in when it is created.
    const PurchasableWorldObject* _purchasableWorldObject = nullptr;
};

class IUnlocker {
public:
    virtual void UnlockSelf() = 0;
    virtual void LockSelf() = 0;

protected:
    ~IUnlocker() = default;
};

/// Scenery that only changes its look when it is unlocked.
class Unlockable : public Component, public IUnlockable {
public:
    void InitOnLoad(bool isUnlocked) override;
    void Unlock() override;
    void Lock() override;
    Node& Transform() const override { return GetNode(); }

    void ListFields(Fields& fields) override;

private:
    Node* unlockedGo = nullptr;
    const Template* lockedGoTemplate = nullptr;
    Handle<Node> _lockedGo;
};

/// Groups unlockables with a locked and an unlocked look, without switching either.
class Unlocker : public Component, public IUnlocker {
public:
    void Unlock() {}
    void Lock() {}
    void UnlockSelf() override;
    void LockSelf() override;

    void ListFields(Fields& fields) override;

private:
    std::vector<Unlockable*> attachedUnlockables;
    Node* lockedObject = nullptr;
    Node* unlockedObject = nullptr;
};

}  // namespace UnlockableSystem
