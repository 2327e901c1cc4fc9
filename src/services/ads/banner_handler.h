#pragma once

#include "framework/prelude.h"

namespace TWKessit {

/// Shows the banner a second after its first load, unless the stored switches forbid it.
class BannerHandler : public Component {
public:
    void OnBannerLoaded();
    void SetBannerActive(bool isActive);
    void StartBanner() { StartRoutine(BannerShow()); }
    /// Lays a plain strip along the bottom of the screen, as a ground for the banner.
    void CreateBannerCanvas();

private:
    Routine BannerShow();

    Handle<Node> bannerCanvas;
    bool _isBannerLoaded = false;
};

}  // namespace TWKessit
