#pragma once

#include "framework/prelude.h"

namespace Utilities {

/// The pace of the store's animations.
class GameplayAnimationSo : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    /// Stretches every duration of a sale at the checkout.
    float SellAnimationDurationMultiplier = 1;
};

}  // namespace Utilities
