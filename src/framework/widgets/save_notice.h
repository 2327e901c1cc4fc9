#pragma once

#include "engine/storage/preferences.h"
#include "framework/prelude.h"

/// A line across the screen for as long as the game cannot be saved, and below it the file at fault and why.
/// It goes once saving works again. When the start found the save damaged, it says for a while what became
/// of it.
class SaveNotice : public Component {
public:
    /// What the player reads while the last commit has failed, and empty while saving works.
    static std::string_view TextFor(Preferences::Failure failure);

    void OnOverlay() override;

private:
    double _recoveryShownUntil = -1;
};
