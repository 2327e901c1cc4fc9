#pragma once

#include "engine/storage/preferences.h"
#include "framework/prelude.h"

/// A line across the screen for as long as the game cannot be saved. It goes once saving works again.
class SaveNotice : public Component {
public:
    /// What the player reads while the last commit has failed, and empty while saving works.
    static std::string_view TextFor(Preferences::Failure failure);

    void OnOverlay() override;
};
