#pragma once

#include "framework/prelude.h"

namespace TW::Kessit {

/// Brings the services up in order behind the loading screen, and then has the main scene loaded.
class SystemInitializer : public Component {
public:
    static inline bool SystemSetupCompleted = false;

    void OnFirstFrame() override { StartRoutine(Boot()); }

private:
    static Routine Boot();
};

}  // namespace TW::Kessit
