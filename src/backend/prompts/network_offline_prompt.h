#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace DrennicSDK {

/// Tells the player that the device is offline. Its button closes it, and it is back at once if nothing has
/// changed.
class NetworkOfflinePrompt : public Component {
public:
    void ListFields(Fields& fields) override { fields("targetButton", targetButton); }
    void OnCreate() override { targetButton->OnClick.Add(this, &NetworkOfflinePrompt::Retry); }

private:
    void Retry();

    Button* targetButton = nullptr;
};

}  // namespace DrennicSDK
