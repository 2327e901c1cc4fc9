#pragma once

#include "framework/patterns/singleton.h"

namespace TW::Kessit {

/// Sets the display up for play.
class GameManager : public Singleton<GameManager> {
public:
    /// There is no store to ask for a review.
    void RequestStoreReviewPrompt() {}

    void OnCreate() override;
};

}  // namespace TW::Kessit
