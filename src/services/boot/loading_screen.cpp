#include "services/boot/loading_screen.h"

#include "framework/timers/wait_until_with_timeout.h"
#include "services/boot/system_initializer.h"

namespace {

constexpr std::array loadingTextArray{"LOADING.", "LOADING..", "LOADING...", "LOADING"};
constexpr float kTextSeconds = 0.5f;
constexpr float kLongestSetupWait = 10;

bool IsSetUp() {
    return TW::Kessit::SystemInitializer::SystemSetupCompleted;
}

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
    for (std::size_t next = 1; !LoadingScreenCompleted; ++next) {
        co_await Seconds(kTextSeconds);
        loadingText->SetText(loadingTextArray[next % loadingTextArray.size()]);
    }
}

Routine LoadingScreen::FillBar() {
    _stageEnd = Time::RealNow();
    co_await FillTo(0.3f, Random::Range(0.5f, 1.f));
    co_await FillTo(0.7f, Random::Range(0.5f, 1.f));
    if (!IsSetUp()) {
        WaitUntilWithTimeout setUp(IsSetUp, kLongestSetupWait);
        co_await setUp;
        _stageEnd = Time::RealNow();
    }
    co_await FillTo(1, 0.3f);
    LoadingScreenCompleted = true;
}

Routine LoadingScreen::FillTo(float amount, float duration) {
    // Counted from when the last stage was due to end, so that a late frame does not delay all that follow.
    _stageEnd += duration;
    const float from = filledImage->FillAmount();
    while (Time::RealNow() < _stageEnd) {
        const float left = static_cast<float>(_stageEnd - Time::RealNow()) / duration;
        filledImage->SetFillAmount(Lerp(from, amount, Eased(Ease::OutQuad, 1 - left)));
        co_await NextFrame();
    }
    filledImage->SetFillAmount(amount);
}
