#pragma once

#include "engine/ui/pointer_listener.h"
#include "engine/ui/row_layout.h"
#include "framework/patterns/component_module.h"

class MainMenuTabs;
class Tab;

/// Passes taps on its tab to the tab bar.
class TabInput : public ComponentModule<Tab>, public PointerListener {
public:
    void OnPointerClick(const PointerEvent&) override;
};

/// The width that its tab takes in the bar.
class TabAnimation : public ComponentModule<Tab> {
public:
    float GetLayoutWidth() const { return _layoutElement->PreferredWidth(); }
    void SetLayoutWidth(float targetValue) { _layoutElement->SetPreferredWidth(targetValue); }

    void ListFields(Fields& fields) override { fields("_layoutElement", _layoutElement); }

private:
    LayoutElement* _layoutElement = nullptr;
};

/// One tab of a `MainMenuTabs`.
class Tab : public BaseComponent {
public:
    void Init(MainMenuTabs& mainMenuTab);

    MainMenuTabs* TabManager() const { return tabManager; }
    ::TabInput& TabInput() const { return *_tabInput; }
    ::TabAnimation& TabAnimation() const { return *_tabAnimation; }

    void ListFields(Fields& fields) override;

private:
    MainMenuTabs* tabManager = nullptr;
    ::TabInput* _tabInput = nullptr;
    ::TabAnimation* _tabAnimation = nullptr;
};
