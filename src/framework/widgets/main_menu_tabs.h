#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"
#include "framework/widgets/tab.h"

/// A bar of tabs, of which the selected one is wider and has the highlight.
class MainMenuTabs : public Component {
public:
    void SetTab(Tab& tab, bool useAnimation);
    void OnClick(Tab& tab);

    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    int initializeTabIndex = 0;
    std::vector<Tab*> tabs;
    UiRect* selectedAlphaImage = nullptr;
};
