#pragma once

#include "framework/factories/factory.h"

namespace FactorySystem {

/// The box in which a customer takes a sold plant home.
class Package : public FactoryProduct {
public:
    int GetPoolIndex() const override { return poolIndex; }
    /// Stops a jump that is still under way.
    void Reset() { KillTweens(GetNode()); }

    void ListFields(Fields& fields) override { fields("poolIndex", poolIndex); }

private:
    int poolIndex = 0;
};

/// One pool for each kind of plant.
class PackageFactory : public BaseLeveledFactory<Package> {};

}  // namespace FactorySystem
