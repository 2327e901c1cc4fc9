/*
 * Runs two routines side by side from creation: one cycles the text, the other fills the bar in
 * stages. They share LoadingScreenCompleted, which the bar sets at its end and which stops the
 * text. SystemInitializer sets the flag that the bar waits for, and in turn waits for the bar
 * before it loads the menu.
 */
#include "services/boot/loading_screen.h"

#include "framework/timers/wait_until_with_timeout.h"
#include "services/boot/system_initializer.h"

namespace {

constexpr std::array loadingTextArray{"LOADING.", "LOADING..", "LOADING...", "LOADING"};
constexpr float kTextSeconds = 0.5f;
constexpr float kLongestSetupWait = 10;

}  // namespace

REGISTER_TYPE(LoadingScreen);

void LoadingScreen::ListFields(Fields& fields) {
    fields("filledImage", filledImage);
    fields("loadingText", loadingText);
}

void LoadingScreen::OnCreate() {
    StartRoutine(CycleText());
    StartRoutine(FillBar());
}

Routine LoadingScreen::CycleText() {
    loadingText->SetText(loadingTextArray.front());
    // Starts at 1 because entry 0 is already showing; the remainder wraps 4 back to 0.
    for (std::size_t next = 1; !LoadingScreenCompleted; ++next) {
        co_await Seconds(kTextSeconds);
        loadingText->SetText(loadingTextArray[next % loadingTextArray.size()]);
    }
}

Routine LoadingScreen::FillBar() {
    co_await FillTo(0.3f, Random::Range(0.5f, 1.f));
    co_await FillTo(0.7f, Random::Range(0.5f, 1.f));
    // Holds at 70% until setup is done, but for ten seconds at most.
    WaitUntilWithTimeout setUp([] { return TW::Kessit::SystemInitializer::SystemSetupCompleted; },
                               kLongestSetupWait);
    co_await setUp;
    co_await FillTo(1, 0.3f);
    LoadingScreenCompleted = true;
}

// Starts from the present fill, so that stages join without a jump. From 0.3 to 0.7, half the
// duration gives an eased 0.75 and a fill of 0.6.
Routine LoadingScreen::FillTo(float amount, float duration) {
    const float from = filledImage->FillAmount();
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        // Game time without its cap: frames are slow while the game is being read, and must not stretch the
        // bar.
        elapsed += Time::RealDelta() * Time::Scale();
        filledImage->SetFillAmount(Lerp(from, amount, Eased(Ease::OutQuad, elapsed / duration)));
    }
}
