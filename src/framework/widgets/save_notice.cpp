#include "framework/widgets/save_notice.h"

#include "engine/platform/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/overlay.h"

namespace {

constexpr OverlayStyle kNoticeStyle{.textColor = {1, 0.85f, 0.3f, 1}, .fontSize = 26};
constexpr OverlayStyle kCauseStyle{.textColor = {1, 0.85f, 0.3f, 1}, .fontSize = 18};
/// The screen's height for which the lines are laid out. They grow and shrink with the screen.
constexpr float kDesignHeight = 960;
constexpr double kSecondsOfRecoveryNotice = 10;

}  // namespace

REGISTER_TYPE(SaveNotice);

std::string_view SaveNotice::TextFor(Preferences::Failure failure) {
    switch (failure) {
        case Preferences::Failure::None: return {};
        case Preferences::Failure::DiskFull: return "Cannot save: the disk is full";
        case Preferences::Failure::Other: return "Cannot save the game";
    }
    return {};
}

void SaveNotice::OnOverlay() {
    const Preferences& preferences = Service<Preferences>();
    if (_recoveryShownUntil < 0) _recoveryShownUntil = Time::RealNow() + kSecondsOfRecoveryNotice;
    // Below the top bar and the objective, clear of the stick at the bottom.
    const Vec2 screen = Service<Screen>().Size();
    const float scale = screen.y / kDesignHeight;
    float top = 185 * scale;
    const auto line = [&](std::string_view text, OverlayStyle style, float height) {
        if (text.empty()) return;
        style.fontSize *= scale;
        Overlay::Current().Box({0, top, screen.x, height * scale}, text, style);
        top += height * scale;
    };
    line(TextFor(preferences.LastFailure()), kNoticeStyle, 50);
    // A full disk needs no more words.
    if (preferences.LastFailure() == Preferences::Failure::Other)
        line(preferences.FailureCause(), kCauseStyle, 34);
    if (Time::RealNow() < _recoveryShownUntil) line(preferences.RecoveryNotice(), kCauseStyle, 34);
}
