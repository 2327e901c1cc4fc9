/*
 * Shows messages in a fixed ring of slots. `SpawnMessage` takes the next slot, resets it and
 * starts `Show`, which grows and raises the message, waits, fades it and hides the slot. The
 * routine runs on the slot's own `AlphaGroup`, so one slot can be stopped without touching the
 * others.
 */
#include "framework/widgets/message_sender.h"

#include "engine/platform/screen.h"

namespace {

/// Calls `step` once a frame with the share of `duration` that has passed in real time, and last with 1.
template <class Step>
Routine OverRealTime(float duration, Step step) {
    // Starts with a share of 0. A duration of 0 skips the loop, and with it the division, and goes
    // straight to the last step.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        step(elapsed / duration);
        co_await NextFrame();
    }
    step(1);
}

}  // namespace

REGISTER_TYPE(MessageSender);

void MessageSender::SpawnMessage(std::string_view message) {
    // The slots are resolved once, on the first message.
    if (_messageHolders.empty()) FindHolders();
    const MessageHolder& holder = _messageHolders.at(cursor);
    // With 3 slots the order is 0, 1, 2, 0, so the slot taken is the one used longest ago.
    cursor = (cursor + 1) % _messageHolders.size();

    // Otherwise the routine of the slot's earlier message would go on moving and fading the new
    // one, and then hide it.
    holder.alphaGroup->StopAllRoutines();
    ResetImage(*holder.rect);
    holder.alphaGroup->SetAlpha(1);
    holder.rect->GetNode().SetActive(true);
    holder.text->SetText(message);
    holder.alphaGroup->StartRoutine(Show(holder));
}

void MessageSender::ResetImage(UiRect& image) {
    image.GetNode().SetLocalScale(kZero);
    image.SetAnchoredPosition({0, 0});
}

void MessageSender::ListFields(Fields& fields) {
    fields.Required("messageHolders", messageHolders);
    fields("scaleUpDuration", scaleUpDuration);
    fields("waitTime", waitTime);
    fields("alphaDuration", alphaDuration);
    fields.Required("animationCurve", animationCurve);
}

void MessageSender::FindHolders() {
    for (UiRect* rect : messageHolders) {
        Node& slot = rect->GetNode();
        Text* text = slot.GetInChildren<Text>(true);
        if (!text) throw ContentError(slot.Path() + " has no text to show a message in");
        _messageHolders.push_back({&slot.Require<AlphaGroup>(), text, rect});
    }
}

// Takes the holder by value, so the coroutine keeps its own copy while it is suspended.
Routine MessageSender::Show(MessageHolder holder) const {
    Node& slot = holder.rect->GetNode();
    // A quarter of the screen's height: 960 gives a rise of 240.
    const float rise = Service<Screen>().Size().y / 4;
    co_await OverRealTime(scaleUpDuration, [&](float progress) {
        // A curve that overshoots is cut to 0..1, so the message never passes its final size or
        // height.
        const float eased = Clamp01(animationCurve.Evaluate(progress));
        holder.rect->SetAnchoredPosition({0, rise * eased});
        slot.SetLocalScale(Vec3(eased));
    });
    co_await RealSeconds(waitTime);
    co_await OverRealTime(alphaDuration, [&](float progress) { holder.alphaGroup->SetAlpha(1 - progress); });
    slot.SetActive(false);
}
