#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace OutsideSdks {

/// The picture of an ad on the game's own canvas, for a mediation SDK that has no views of its own. All of it
/// runs in real time.
///
/// - `closeButton`: left out for a banner.
/// - `detailsButton` is the ad's call to action; it shows and hides the node `details`.
/// - `rewardSeconds`: how long it must be watched for a reward, with the `rewardBar` filling. Then the node
///   `rewardPending` gives way to `rewardEarned`.
class SampleAd : public Component {
public:
    bool IsClosed() const { return _isClosed; }
    bool IsExpanded() const { return _details->IsActiveSelf(); }
    bool HasEarnedReward() const { return _rewardSeconds > 0 && _watchedSeconds >= _rewardSeconds; }

    void ListFields(Fields& fields) override;
    void OnCreate() override;

    Event<> OnClicked;

private:
    Routine CountDownToReward();

    Button* _closeButton = nullptr;
    Button* _detailsButton = nullptr;
    Node* _details = nullptr;
    float _rewardSeconds = 0;
    Image* _rewardBar = nullptr;
    Node* _rewardPending = nullptr;
    Node* _rewardEarned = nullptr;

    float _watchedSeconds = 0;
    bool _isClosed = false;
};

}  // namespace OutsideSdks
