#include "framework/prelude.h"

/// Keeps its node when another scene is loaded.
class KeepAcrossScenes : public Component {
public:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

REGISTER_TYPE(KeepAcrossScenes);
