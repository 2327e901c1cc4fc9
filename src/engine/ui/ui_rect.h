#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Camera;
class JsonValue;

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content writes `[x, y]` or a name:
/// "center", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left" or "bottom-right".
struct RectPoint : Vec2 {
    void Read(const JsonValue& json);
};

/// Gives a node of a canvas a rectangle that hangs from anchors in its parent's rectangle.
///
///     "UiRect": {"anchor": "top-left", "position": [60, -120], "size": [225, 80]}
///
/// - `anchor`: a `RectPoint`'s name ("center" by default); "stretch"; "stretch-x" or "stretch-y" through the
///   middle; "stretch-top", "stretch-bottom", "stretch-left" or "stretch-right" along that edge; or
///   `[minX, minY, maxX, maxY]`.
/// - `pivot`: the `RectPoint` at which the node stands, turns and scales; by default like the anchor.
/// - `position`: of the pivot, from the anchor.
/// - `size`: added to the span between the anchors, so on a stretched axis -40 leaves margins of 20.
///
/// A node without a rectangle shares its parent's. The position is kept in the node alone: moving or tweening
/// the node and setting the anchored position are two ways to the same thing.
class UiRect : public Component {
public:
    /// Makes a node with a rectangle of no size, as the last child of `parent`.
    static UiRect& Create(std::string name, Node& parent);
    /// The rectangle of the node or of the nearest one above that has any.
    static Rect BoundsOf(const Node* node);

    /// In the node's own space, whose origin is the pivot.
    Rect Bounds() const;
    Vec2 Size() const;
    void SetSize(Vec2 size);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Changing anchors or pivot keeps the anchored position, and so moves the rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    void ListFields(Fields& fields) override;

private:
    template <class Change>
    void Reshape(Change change);
    static void MoveAnchorsBelow(Node& node, const Rect& from, const Rect& to);

    Rect ParentBounds() const { return BoundsOf(GetNode().Parent()); }
    Rect BoundsIn(const Rect& parent) const;
    Vec2 AnchorIn(const Rect& parent) const;
    void Shift(Vec2 offset);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeBeyondAnchors{0};
    bool _isPlaced = false;
};

// A canvas in screen space has no camera: pass null, and the world is the screen.

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 point);
/// The point of the node's XY plane, in its own space, that shows at a screen point; none when the plane is
/// scaled to nothing or does not lie there.
std::optional<Vec2> ScreenToLocalPoint(const Node& node, Vec2 point, const Camera* camera);

}  // namespace engine
