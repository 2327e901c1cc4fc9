#pragma once

#include "framework/prelude.h"

/// One item of a `CollectibleStackHandler`'s trail.
class StackObject : public Component {
public:
    /// Swells the model and lets it shrink back.
    void CollectAnimation(float delay);
    void Pop() { GetNode().Destroy(); }

    void ListFields(Fields& fields) override { fields("modelHolder", modelHolder); }

    /// Its place in the trail.
    int stackIndex = 0;

private:
    Node* modelHolder = nullptr;
};
