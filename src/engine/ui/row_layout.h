#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Sets its active children that have a `LayoutElement` side by side, each at its preferred width, with the
/// row in the middle of its own rectangle. Their heights stay their own.
///
/// - `spacing`: the gap between two of them.
class RowLayout : public Component {
public:
    void Arrange();

    void ListFields(Fields& fields) override;

private:
    float _spacing = 0;
};

/// A member of its parent's `RowLayout`, which follows a change of `preferredWidth` at once.
class LayoutElement : public Component {
public:
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width);

    void ListFields(Fields& fields) override;
    void OnEnable() override { ArrangeRow(); }
    void OnDisable() override { ArrangeRow(); }

private:
    void ArrangeRow() const;

    float _preferredWidth = 100;
};

}  // namespace engine
