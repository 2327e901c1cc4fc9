#include "framework/widgets/save_notice.h"

#include "engine/platform/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/overlay.h"

namespace {

constexpr OverlayStyle kNoticeStyle{.textColor = {1, 0.85f, 0.3f, 1}, .fontSize = 26};
/// The screen's height for which the line is laid out. It grows and shrinks with the screen.
constexpr float kDesignHeight = 960;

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
    const std::string_view text = TextFor(Service<Preferences>().LastFailure());
    if (text.empty()) return;
    // Below the top bar and the objective, clear of the stick at the bottom.
    const Vec2 screen = Service<Screen>().Size();
    const float scale = screen.y / kDesignHeight;
    OverlayStyle style = kNoticeStyle;
    style.fontSize *= scale;
    Overlay::Current().Box({0, 185 * scale, screen.x, 50 * scale}, text, style);
}
