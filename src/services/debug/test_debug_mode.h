#pragma once

#include "framework/prelude.h"

/// Marks a debug build: a warning across the screen until it is acknowledged, and a label that stays. It
/// stands on the node of a canvas.
class TestDebugMode : public Component {
public:
    /// Adds a label at the top left of the parent's rectangle; each step of `priority` is one line lower.
    static void CreateDebugUIButton(Component& parent, int priority = 0,
                                    std::string_view btnText = "DEBUG MODE");

    /// In pixels from the top left of the screen as it is now.
    static Rect BoxRect();
    static Rect ButtonRect();

    void OnEnable() override;
    void OnOverlay() override;

private:
    bool isDebugMode = false;
    bool isUnderstood = false;
};
