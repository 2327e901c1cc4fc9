#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace engine {

enum class CanvasSpace {
    World,   ///< Part of the scene, like a price on the floor. It reads rightly when seen along its +Z.
    Camera,  ///< Fills the view of its camera, from just in front of it.
    Screen,  ///< Fills the screen. The world positions of its nodes are screen pixels.
};
constexpr auto EnumNames(CanvasSpace) {
    return std::array{"World", "Camera", "Screen"};
}

/// How a canvas scales its reference size to the screen.
enum class CanvasFit {
    Whole,   ///< All of it fits; the canvas is wider or higher where the screen has room.
    Height,  ///< The heights match.
};
constexpr auto EnumNames(CanvasFit) {
    return std::array{"Whole", "Height"};
}

/// The root of a piece of interface. It shows the graphics below it in tree order, later ones on top.
/// Disabling it hides them and makes them deaf to the pointer, while their components run on.
///
/// - `space`: "Screen" by default. A world canvas takes its size from its `UiRect`, and from its node's scale
///   how large a unit is: 0.01 suits the sprites.
/// - `sortOrder`: higher ones cover lower ones of the same space.
/// - `referenceSize` ([1080, 1920]) and `fit` ("Whole").
/// - `camera`: needed for the space "Camera", and for a world canvas to hear the pointer.
/// - `onTop`: a world canvas is not hidden by the meshes in front of it.
///
/// A canvas within another has only its switch and its `sortOrder`; without one it stays in tree order.
class Canvas : public Component {
public:
    CanvasSpace Space() const { return Root()._space; }
    /// Screen pixels to a unit of the canvas; 1 in the world.
    float ScaleFactor() const { return Root()._scaleFactor; }
    Vec2 Size() const { return UiRect::BoundsOf(&GetNode()).Size(); }

    /// Null for a canvas in screen space.
    Camera* GetCamera() const { return Space() == CanvasSpace::Screen ? nullptr : Root()._camera.Get(); }
    void SetCamera(Camera* camera);

    int SortOrder() const { return _sortOrder.value_or(0); }

    /// Whether it and all canvases around it are active.
    bool IsShown() const { return IsActive() && (!_outer || _outer->IsShown()); }
    /// Whether it is sorted and drawn by itself, and not as a part of the canvas around it.
    bool IsLayer() const { return !_outer || _sortOrder; }
    bool IsOnTop() const { return Root()._onTop; }

    /// Makes an outermost canvas fill the screen or its camera's view.
    void FitToScreen();

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    const Canvas& Root() const { return _outer ? _outer->Root() : *this; }

    CanvasSpace _space = CanvasSpace::Screen;
    std::optional<int> _sortOrder;
    Vec2 _referenceSize{1080, 1920};
    CanvasFit _fit = CanvasFit::Whole;
    Handle<Camera> _camera;
    bool _onTop = false;

    Handle<Canvas> _outer;
    float _scaleFactor = 1;
};

}  // namespace engine
