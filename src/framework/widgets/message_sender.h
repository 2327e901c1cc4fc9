#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/patterns/singleton.h"
#include "framework/widgets/alpha_group.h"

/// Short messages that rise from the middle of the screen, stay and fade. They run in real time, so they show
/// while the game is paused.
class MessageSender : public Singleton<MessageSender> {
public:
    /// When all slots are busy, it replaces the oldest message.
    void SpawnMessage(std::string_view message);
    static void ResetImage(UiRect& image);

    void ListFields(Fields& fields) override;

private:
    struct MessageHolder {
        AlphaGroup* alphaGroup;
        Text* text;
        UiRect* rect;
    };

    void FindHolders();
    Routine Show(MessageHolder holder) const;

    std::vector<UiRect*> messageHolders;
    float scaleUpDuration = 0;
    float waitTime = 1;
    float alphaDuration = 0;
    Curve animationCurve;

    std::vector<MessageHolder> _messageHolders;
    std::size_t cursor = 0;
};
