#pragma once

#include "framework/prelude.h"

namespace Effects {

/// Names a kind of effect by the factory's pool that holds it.
class ParticleSo : public DataAsset {
public:
    void ListFields(Fields& fields) override { fields.Required("PoolIndex", PoolIndex); }

    int PoolIndex = 0;
};

}  // namespace Effects
