/*
 * Checks the build settings when enabled and, for a debug build, adds a lasting label to the
 * canvas and switches the warning on. The warning is drawn afresh by each overlay call until its
 * button is pressed. Both flags belong to the component, so a new instance warns again.
 */
#include "services/debug/test_debug_mode.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "services/boot/game_settings.h"

namespace {

constexpr Vec2 kTopLeft{0, 1};
// Centred, and bold as all overlay text is.
constexpr OverlayStyle kNoticeStyle{.textColor = {1, 0, 0, 1}, .fontSize = 70};

}  // namespace

REGISTER_TYPE(TestDebugMode);

void TestDebugMode::CreateDebugUIButton(Component& parent, int priority, std::string_view btnText) {
    UiRect& rect = UiRect::Create("DebugButtonActivate", parent.GetNode());
    rect.SetAnchor(kTopLeft);
    rect.SetPivot(kTopLeft);
    // Offsets run upwards from the top left, hence the negative values. Priority 0 lies at -120
    // and priority 1 at -210; with a height of 80, that leaves a gap of 10 between labels.
    rect.SetAnchoredPosition({60, -90 * priority - 120});
    rect.SetSize({225, 80});

    auto& background = rect.GetNode().Add<Image>();
    background.SetColor({1, 1, 1, 0.3f});
    // Lets touches through to whatever lies beneath the label.
    background.SetCatchesPointer(false);

    auto& label = Scene::Current().CreateNode("Text", &rect.GetNode()).Add<Text>();
    label.SetText(btnText);
    label.SetFormat({.alignment = kTopLeft, .autoSize = true});
    label.SetColor({0, 0, 0, 0.4f});
}

// As wide as the screen and centred vertically: at a height of 1000 it runs from 375 to 625.
Rect TestDebugMode::BoxRect() {
    const Vec2 screen = Service<Screen>().Size();
    return {0, screen.y / 2 - 125, screen.x, 250};
}

Rect TestDebugMode::ButtonRect() {
    const Vec2 screen = Service<Screen>().Size();
    const float width = std::min(600.f, screen.x);
    // The top edge is 25 pixels below the box. On a screen 1080 wide the button is 600 wide and
    // starts at 240; a screen narrower than 600 is filled from side to side.
    return {(screen.x - width) / 2, screen.y / 2 + 150, width, 200};
}

void TestDebugMode::OnEnable() {
    const TW::Kessit::GameSettingsSO* settings = TW::Kessit::GameSettings::GameSettingsSo();
    // The first test keeps a second enabling from adding another label. Absent settings count as
    // no debug build.
    if (isDebugMode || !settings || !settings->IsDebugBuild()) return;
    isDebugMode = true;
    CreateDebugUIButton(GetNode().Require<Canvas>());
}

void TestDebugMode::OnOverlay() {
    if (!isDebugMode || isUnderstood) return;
    Overlay::Current().Box(BoxRect(), "DO NOT SUBMIT THIS BUILD!", kNoticeStyle);
    isUnderstood = Overlay::Current().Button(ButtonRect(), "OK", kNoticeStyle);
}
