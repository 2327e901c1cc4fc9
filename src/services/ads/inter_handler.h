#pragma once

#include "framework/prelude.h"

namespace TWKessit {

/// Shows an interstitial on request. Game time stands still while it is open, and its end starts a journey.
class InterHandler : public Object {
public:
    static int TotalWatchedInterstitialCount();
    static void SetTotalWatchedInterstitialCount(int count);

    /// Without a loaded ad it says so, and goes on as if one had been opened and closed.
    void ShowInterstitial();
    void OnInterstitialAdOpenedEvent();
    void OnInterstitialAdClosedEvent();

    Event<> OnInterDisplayed;
    Event<> OnInterClosed;
};

}  // namespace TWKessit
