/*
 * Turns canvas nodes into screen points and queues touches there for the engine's input to
 * deliver.
 */
#include "support/finger.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace support {

using namespace engine;

Vec2 Finger::PointOn(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    const Vec3 middle = node.LocalToWorld(Vec3(UiRect::BoundsOf(&node).Center(), 0));
    return WorldToScreenPoint(canvas ? canvas->GetCamera() : nullptr, middle);
}

bool Finger::CanTouch(const Node& node) {
    const Graphic* touched = SystemOf<UiSystem>().GraphicAt(PointOn(node));
    // The hit must be on the node itself; a graphic on one of its children does not count.
    return touched && &touched->GetNode() == &node;
}

void Finger::Press(Vec2 point) {
    _point = point;
    _isDown = true;
    Input::Current().QueuePress(_id, point);
}

void Finger::DragTo(Vec2 point) {
    _point = point;
    Input::Current().QueueMove(_id, point);
}

void Finger::Release() {
    _isDown = false;
    // Lifts where the finger was last pressed or dragged to.
    Input::Current().QueueRelease(_id, _point);
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace support
