/*
 * Links a tab with its bar and its two modules: `Init` stores the bar, and a click on `TabInput`
 * goes through the tab to the bar's `OnClick`.
 */
#include "framework/widgets/tab.h"

#include "framework/widgets/main_menu_tabs.h"

REGISTER_TYPE(Tab);
REGISTER_TYPE(TabAnimation);
REGISTER_TYPE(TabInput);

void TabInput::OnPointerClick(const PointerEvent&) {
    if (BaseComp) BaseComp->TabManager()->OnClick(*BaseComp);
}

void Tab::Init(MainMenuTabs& mainMenuTab) {
    // Until this is set `TabManager()` is null, and a tap needs it.
    tabManager = &mainMenuTab;
    _tabInput->Initialize();
    _tabAnimation->Initialize();
}

void Tab::ListFields(Fields& fields) {
    fields("_tabInput", _tabInput);
    fields("_tabAnimation", _tabAnimation);
}
