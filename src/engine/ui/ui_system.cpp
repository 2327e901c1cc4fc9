/*
 * Draws a world's canvases and finds the graphic under a screen point, both from one sorted list
 * of layers. CollectLayers rebuilds that list on each call, bottom first; Draw walks it forwards
 * and GraphicAt backwards, so the top layer is asked first. Inside a layer both recurse through
 * the node tree, and IsInLayer tells them where to stop.
 */
#include "engine/ui/ui_system.h"

#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/visibility.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/overlay.h"

namespace engine {
namespace {

/// Whether a child is shown as a part of its parent's layer.
bool IsInLayer(const Node& child) {
    if (!child.IsActive()) return false;
    const Canvas* canvas = child.Get<Canvas>();
    // An inactive canvas hides its whole subtree. A canvas that is a layer is left out here
    // because CollectLayers picks it up by itself.
    return !canvas || (canvas->IsActive() && !canvas->IsLayer());
}

Graphic* AsActiveGraphic(Component& component) {
    return component.IsActive() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

Graphic* TopGraphicAt(const Node& node, Vec2 point, const Camera* camera) {
    // Children are drawn after their parent and from first to last, so the search runs the other
    // way: last child first, and the node's own graphics only when no child was hit.
    for (const Node* child = node.LastChild(); child; child = child->PreviousSibling())
        if (Graphic* found = IsInLayer(*child) ? TopGraphicAt(*child, point, camera) : nullptr) return found;

    for (const auto& component : node.Components()) {
        Graphic* graphic = AsActiveGraphic(*component);
        if (!graphic || !graphic->CatchesPointer()) continue;
        const std::optional<Vec2> local = ScreenToLocalPoint(node, point, camera);
        if (local && UiRect::BoundsOf(&node).Contains(*local)) return graphic;
    }
    return nullptr;
}

/// `surface` has the node's transform, and still its parent's area.
void DrawTree(const Node& node, Surface surface) {
    // A node without a rect keeps the area of its parent.
    if (const UiRect* rect = node.Get<UiRect>()) surface.area = rect->Bounds();
    if (const Button* button = node.Get<Button>(); button && button->IsActive()) {
        const float scale = button->DrawnScale();
        // The shift keeps the centre in place while the button shrinks or grows: with the centre
        // at 50 and a scale of 0.9, it is 5, and 5 + 0.9 * 50 is 50 again.
        surface.transform *=
            ComposeMatrix(Vec3(surface.area.Center() * (1 - scale), 0), kNoRotation, Vec3(scale));
        surface.brightness *= button->DrawnBrightness();
    }

    for (const auto& component : node.Components())
        if (Graphic* graphic = AsActiveGraphic(*component); graphic && graphic->Alpha() > 0)
            graphic->Draw(surface);

    for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (!IsInLayer(*child)) continue;
        // Each child gets its own copy, so a button's scale and brightness reach its subtree but
        // not its siblings.
        Surface inner = surface;
        inner.transform *= ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        DrawTree(*child, inner);
    }
}

DrawSpace DrawSpaceOf(const Canvas& canvas) {
    if (canvas.Space() == CanvasSpace::Screen) return DrawSpace::Screen;
    return canvas.Space() == CanvasSpace::Camera || canvas.IsOnTop() ? DrawSpace::WorldOnTop
                                                                     : DrawSpace::World;
}

bool MayBeSeen(const Canvas& canvas, const Visibility& visibility) {
    if (canvas.Space() != CanvasSpace::World) return true;
    // With a wide margin, since graphics may stick out of their canvas.
    const Rect bounds = UiRect::BoundsOf(&canvas.GetNode());
    // The longer side counts on both axes: a canvas of 200 by 50 gets a reach of 200 by 200.
    const Vec2 reach(std::max(bounds.width, bounds.height));
    return visibility.Sees(
        WorldBox::Around(Vec3(bounds.Center(), 0), Vec3(reach, 0), canvas.GetNode().WorldMatrix()));
}

}  // namespace

void UiSystem::FollowScreenSize() {
    // Returns before the size is stored, so a change that happens without canvases is still
    // noticed once there is one.
    if (_canvases.empty()) return;
    const Vec2 size = Service<Screen>().Size();
    if (std::exchange(_screenSize, size) == size) return;
    for (Canvas* canvas : _canvases) canvas->FitToScreen();
}

template <class Accept>
void UiSystem::CollectLayers(const Mat4& view, Accept accept) {
    _layers.clear();
    for (Canvas* canvas : _canvases) {
        if (!canvas->IsShown() || !canvas->IsLayer() || !accept(*canvas)) continue;
        if (canvas->Space() == CanvasSpace::Camera) canvas->FitToScreen();
        const bool isInWorld = canvas->Space() == CanvasSpace::World;
        const float depth = isInWorld ? std::abs((view * Vec4(canvas->GetNode().Position(), 1)).z) : 0;
        _layers.push_back({canvas, depth, _layers.size()});
    }
    // For equal space and sort order, the negated depth puts the farther canvas lower: depths 10
    // and 4 compare as -10 and -4. The sort is not stable, so `age`, the place in the collection,
    // settles ties.
    std::ranges::sort(_layers, {}, [](const Layer& layer) {
        return std::tuple(layer.canvas->Space(), layer.canvas->SortOrder(), -layer.depth, layer.age);
    });
}

Graphic* UiSystem::GraphicAt(Vec2 point) {
    CollectLayers(Mat4(0), [](const Canvas& canvas) {
        return canvas.Space() == CanvasSpace::Screen || canvas.GetCamera();
    });
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
        if (Graphic* found = TopGraphicAt(layer->canvas->GetNode(), point, layer->canvas->GetCamera()))
            return found;
    return nullptr;
}

void UiSystem::Draw(DrawList& list) {
    // Must come before the layers are collected, since MayBeSeen tests the canvas bounds.
    FollowScreenSize();
    const Visibility visibility(list.camera, list.light);
    CollectLayers(list.camera.view, [&](const Canvas& canvas) { return MayBeSeen(canvas, visibility); });
    for (const Layer& layer : _layers) {
        const Node& node = layer.canvas->GetNode();
        DrawTree(node, {list, DrawSpaceOf(*layer.canvas), node.WorldMatrix(), UiRect::BoundsOf(&node)});
    }
    Overlay::Current().Draw(list);
}

}  // namespace engine
