#pragma once

#include "framework/prelude.h"

namespace TW::Kessit::Utilities {

/// Keeps a world canvas facing the same way as the main camera, and lets it hear the pointer through that.
class BillboardUI : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    Handle<Node> camTransform;
};

}  // namespace TW::Kessit::Utilities
