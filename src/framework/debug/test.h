#pragma once

#include "framework/prelude.h"

/// Turns its node towards the rotation of `target`, by `t` degrees a frame.
class Test : public Component {
public:
    void ListFields(Fields& fields) override;
    void OnFrame() override;

private:
    Node* target = nullptr;
    float t = 0.1f;
};
