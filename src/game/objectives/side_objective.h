#pragma once

#include "game/objectives/guided.h"

namespace ObjectiveSystem {

class ThrowGarbageObjectiveController;

/// A step of the garbage chain. It tells analytics nothing.
class SideObjective : public ChainLink {
public:
    void EndObjective() override;
    void ListFields(Fields& fields) override;

protected:
    SideObjective() = default;

    ThrowGarbageObjectiveController* _throwGarbageObjectiveController = nullptr;
};

/// A side objective that shows the way the moment it starts.
class SideShowObjective : public Guided<SideObjective> {
public:
    void StartObjective() override { ShowGuidance(0); }
};

/// The chain that teaches clearing garbage. It begins when the first garbage is left on a VIP shelf.
class ThrowGarbageObjectiveController : public ObjectiveChain {
public:
    ThrowGarbageObjectiveController() : ObjectiveChain("ThrowObjectiveIndex", "AllThrowObjectivesDone") {}

    const std::vector<SideObjective*>& Objectives() const { return objectives; }
    bool SideObjectiveStarted() const;
    void SetSideObjectiveStarted(bool hasStarted);

    void CompleteObjective(const SideObjective& sideObjective, bool saveProgress);

    void ListFields(Fields& fields) override { fields("objectives", objectives); }
    void OnFirstFrame() override;

private:
    int Length() const override { return static_cast<int>(objectives.size()); }
    ChainLink& LinkAt(int index) const override { return *objectives[index]; }

    Routine StartChain();

    std::vector<SideObjective*> objectives;
};

}  // namespace ObjectiveSystem
