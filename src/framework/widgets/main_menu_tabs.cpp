/*
 * Animates a tab bar: the chosen tab widens, the others shrink and the highlight travels to the
 * chosen one. `OnCreate` shows the first selection at once, and later taps come through `OnClick`
 * with animation.
 */
#include "framework/widgets/main_menu_tabs.h"

#include "framework/haptics/haptic_manager.h"

namespace {

constexpr float kSelectedWidth = 500;
constexpr float kIdleWidth = 250;
constexpr float kChangeSeconds = 1;

}  // namespace

REGISTER_TYPE(MainMenuTabs);

void MainMenuTabs::SetTab(Tab& tab, bool useAnimation) {
    Node& highlight = selectedAlphaImage->GetNode();
    std::vector<float> startWidths;
    // Starts from the widths as they are now, so a tap in the middle of a change goes on without a
    // jump.
    for (const Tab* each : tabs) startWidths.push_back(each->TabAnimation().GetLayoutWidth());

    // Copies the start values, since it may run after this method has returned; the tab and the
    // highlight are held by reference and must outlive the tween.
    const auto show = [this, &tab, &highlight, startWidths, start = highlight.Position()](float progress,
                                                                                          bool) {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const float width = tabs[i] == &tab ? kSelectedWidth : kIdleWidth;
            tabs[i]->TabAnimation().SetLayoutWidth(Lerp(startWidths[i], width, progress));
        }
        // Read after the widths, which move the tab.
        highlight.SetPosition(Lerp(start, tab.GetNode().Position(), progress));
    };
    // A tween still running towards another tab would set the same widths and highlight.
    KillTweens(*this);
    if (useAnimation)
        StartTween(*this, kChangeSeconds, show);
    else
        show(1, true);
}

void MainMenuTabs::OnClick(Tab& tab) {
    using namespace TW::Kessit::Haptic;
    SetTab(tab, true);
    HapticManager::Haptic(HapticType::MediumImpact);
}

void MainMenuTabs::ListFields(Fields& fields) {
    fields("initializeTabIndex", initializeTabIndex);
    fields.Required("tabs", tabs);
    fields("selectedAlphaImage", selectedAlphaImage);
}

void MainMenuTabs::OnCreate() {
    // Each tab needs its bar and its initialized modules before `SetTab` uses the widths.
    for (Tab* tab : tabs) tab->Init(*this);
    // `at` throws when the index names no tab.
    SetTab(*tabs.at(initializeTabIndex), false);
}
