#pragma once

#include "engine/camera/camera_stages.h"
#include "framework/prelude.h"

namespace CameraSystem {

/// Shows a virtual camera's follow target in the middle of the part of the view that the interface along the
/// top of the screen leaves open, whatever the window's shape. Only the height changes: the camera rises or
/// sinks along its own up axis.
///
/// Fields:
///   bar  a node of a canvas in screen space; the open part of the view begins below its rectangle
class CameraTopBarInset : public CameraExtension {
public:
    void AfterBody(VirtualCamera& camera, CameraView& view) override;
    void ListFields(Fields& fields) override;

private:
    /// The share of the screen's height that the bar and what lies above it cover.
    float CoveredShare() const;

    Node* _bar = nullptr;
};

}  // namespace CameraSystem
