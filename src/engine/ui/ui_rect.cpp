/*
 * Works out rectangles from anchors, pivot and size whenever they are asked for, climbing to the
 * parents' rectangles where needed. Node positions, by contrast, are stored, and are measured from
 * the parent's origin instead of the anchor. So whenever an anchor point moves, through a change
 * of the rectangle itself or of one above it, the nodes concerned must be shifted by the same
 * distance. `Reshape` does this for its own node and `MoveAnchorsBelow` for the descendants.
 */
#include "engine/ui/ui_rect.h"

#include "engine/assets/fields.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    void Read(const JsonValue& json);
};

// Each entry is the lower and the upper anchor. Equal values on an axis fix a point there; 0 and 1
// stretch it.
constexpr std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

Anchors AnchorsNamed(const std::string& name) {
    for (const auto& [candidate, anchors] : kNamedAnchors)
        if (candidate == name) return anchors;
    throw ContentError('"' + name + R"(" is no place like "center", "top-left" or "stretch")");
}

void Anchors::Read(const JsonValue& json) {
    if (json.IsString()) {
        *this = AnchorsNamed(json.AsString());
        return;
    }
    std::array<float, 4> numbers;
    json.AsFloats(numbers);
    *this = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

// Gives a stretched name a single point: "stretch-top" runs from (0, 1) to (1, 1), so its middle
// is (0.5, 1).
Vec2 MiddleOf(const Anchors& anchors) {
    return (anchors.min + anchors.max) / 2.f;
}

}  // namespace

REGISTER_TYPE(UiRect);

void RectPoint::Read(const JsonValue& json) {
    Vec2& point = *this;
    if (json.IsString())
        point = MiddleOf(AnchorsNamed(json.AsString()));
    else
        field_values::Read(json, point);
}

UiRect& UiRect::Create(std::string name, Node& parent) {
    return Scene::Current().CreateNode(std::move(name), &parent).Add<UiRect>();
}

void UiRect::ListFields(Fields& fields) {
    // Placed while the content is read, parents first, so that inactive nodes have their places too.
    if (ContentName().empty() || std::exchange(_isPlaced, true)) return;

    Anchors anchors;
    fields("anchor", anchors);
    // The default pivot follows from the anchors, so "anchor" has to be read first.
    RectPoint pivot{MiddleOf(anchors)};
    fields("pivot", pivot);
    Vec2 position{0};
    fields("position", position);
    fields("size", _sizeBeyondAnchors);

    _anchorMin = anchors.min;
    _anchorMax = anchors.max;
    _pivot = pivot;
    // Adds to the position that the node has already, so a second run would move it again;
    // `_isPlaced` prevents that.
    Shift(AnchorIn(ParentBounds()) + position);
}

Rect UiRect::BoundsOf(const Node* node) {
    const UiRect* rect = node ? node->GetInParents<UiRect>() : nullptr;
    return rect ? rect->Bounds() : Rect{};
}

Rect UiRect::Bounds() const {
    // With equal anchors the parent's size is multiplied by zero, so the climb can be spared.
    return BoundsIn(_anchorMin == _anchorMax ? Rect{} : ParentBounds());
}

Vec2 UiRect::Size() const {
    return Bounds().Size();
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(GetNode().LocalPosition()) - AnchorIn(ParentBounds());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    GetNode().SetLocalPosition(Vec3(AnchorIn(ParentBounds()) + position, GetNode().LocalPosition().z));
}

// Takes the rectangle and its anchor point before and after the change, within the same parent.
// Shifting by the difference is what preserves the anchored position. The old and new bounds then
// go to the children, whose anchors hang in them.
template <class Change>
void UiRect::Reshape(Change change) {
    const Rect parent = ParentBounds();
    const Rect bounds = BoundsIn(parent);
    const Vec2 anchor = AnchorIn(parent);
    change();
    Shift(AnchorIn(parent) - anchor);
    MoveAnchorsBelow(GetNode(), bounds, BoundsIn(parent));
}

void UiRect::SetSize(Vec2 size) {
    // Stores what the anchors' span does not cover: in a parent 400 wide, a width of 300 between
    // anchors 0.25 and 0.75 is kept as 100.
    Reshape([&] { _sizeBeyondAnchors = size - (_anchorMax - _anchorMin) * ParentBounds().Size(); });
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void UiRect::SetPivot(Vec2 pivot) {
    Reshape([&] { _pivot = pivot; });
}

void UiRect::MoveAnchorsBelow(Node& node, const Rect& from, const Rect& to) {
    // Ends the descent early: a child whose anchors are equal keeps its bounds, so nothing below
    // it needs to move.
    if (from == to) return;
    for (Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (UiRect* rect = child->Get<UiRect>()) {
            rect->Shift(rect->AnchorIn(to) - rect->AnchorIn(from));
            MoveAnchorsBelow(*child, rect->BoundsIn(from), rect->BoundsIn(to));
        } else {
            // A node without a rectangle passes on the one above it, so its children hang from
            // that.
            MoveAnchorsBelow(*child, from, to);
        }
    }
}

Rect UiRect::BoundsIn(const Rect& parent) const {
    const Vec2 size = (_anchorMax - _anchorMin) * parent.Size() + _sizeBeyondAnchors;
    // The origin is the pivot: a size of 200 by 80 with pivot (0, 1) reaches from y = -80 up to 0.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 UiRect::AnchorIn(const Rect& parent) const {
    // The pivot picks a point within the anchors' span: in a parent from -200 to 200, anchors 0.25
    // and 0.75 with pivot 0 give -100.
    return parent.Min() + (_anchorMin + (_anchorMax - _anchorMin) * _pivot) * parent.Size();
}

void UiRect::Shift(Vec2 offset) {
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(offset, 0));
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 point) {
    return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vec2> ScreenToLocalPoint(const Node& node, Vec2 point, const Camera* camera) {
    // Without a camera the ray starts at the point itself, at z = 0, and runs straight along
    // `kForward`.
    const Ray ray = camera ? camera->ScreenToRay(point) : Ray{Vec3(point, 0), kForward};
    const float approach = glm::dot(ray.direction, node.Forward());
    // A ray along the plane would divide by nearly zero, and a scale of zero cannot be undone by
    // `WorldToLocal`.
    if (std::abs(approach) < 1e-6f || node.WorldScale().x * node.WorldScale().y == 0) return std::nullopt;

    const float distance = glm::dot(node.Position() - ray.origin, node.Forward()) / approach;
    // A plane behind the camera does not show. Without a camera, negative distances count, so
    // nodes on both sides of z = 0 are found.
    if (camera && distance < 0) return std::nullopt;
    return node.WorldToLocal(ray.At(distance));
}

}  // namespace engine
