#pragma once

#include "framework/prelude.h"

namespace Units {

class Shopper;

/// Lets shoppers in one at a time, for as long as fewer than the limit are in the store.
class ShopperSpawner : public Component {
public:
    Node& Entrance() const { return *entrance; }
    Node& Exit() const { return *exit; }
    int CustomerLimit() const { return _customerLimit; }
    int ActiveCustomerCount() const { return _activeCustomerCount; }

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override;

protected:
    explicit ShopperSpawner(int maxCustomerLimit) : _maxCustomerLimit(maxCustomerLimit) {}

    /// Below the maximum the amount is added whole. A raise at load leaves the first spawn to the start-up.
    void RaiseLimit(int amount, bool onLoad);
    void CountArrival() { ++_activeCustomerCount; }
    /// Puts the shopper at the entrance, beside whoever still stands in the doorway, in a look of its own.
    void LetIn(Shopper& shopper);
    void CountDeparture();

private:
    /// The least time between two spawns.
    virtual float GenerateDelay() const = 0;
    virtual void Spawn() = 0;

    void StartGenerating();
    Routine CustomerGenerateLoopRoutine();

    Node* entrance = nullptr;
    Node* exit = nullptr;
    int _customerLimit = 0;
    int _activeCustomerCount = 0;
    int _maxCustomerLimit;
    double _lastGeneratedTime = 0;
    RoutineHandle _generateLoop;
};

}  // namespace Units
