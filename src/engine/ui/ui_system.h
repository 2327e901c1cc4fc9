#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

class Canvas;
class DrawList;
class Graphic;

/// Keeps the world's canvases fitted to the screen, draws them and finds what lies under a point. It does
/// nothing for them in a frame that is neither drawn nor touched.
class UiSystem {
public:
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void FollowScreenSize();

    /// The top-most graphic that catches the pointer at a screen point, if any.
    Graphic* GraphicAt(Vec2 point);

    /// Appends the canvases that the list's camera sees, and then the overlay.
    void Draw(DrawList& list);

private:
    struct Layer {
        Canvas* canvas;
        float depth;
        std::size_t age;
    };

    /// Fills `_layers` with the shown layers that `accept` agrees to, from the bottom to the top.
    template <class Accept>
    void CollectLayers(const Mat4& view, Accept accept);

    std::vector<Canvas*> _canvases;
    std::vector<Layer> _layers;
    Vec2 _screenSize{0};
};

}  // namespace engine
