/*
 * Copies the main camera's rotation to the node each frame, so the canvas stays parallel to the
 * view rather than turning towards the camera's position. The camera is looked up once, on
 * creation.
 */
#include "framework/motion/billboard_ui.h"

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"

namespace TW::Kessit::Utilities {

REGISTER_TYPE(BillboardUI);

void BillboardUI::OnCreate() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camTransform = &camera->GetNode();
    // A camera that the canvas already has is kept.
    if (auto* canvas = GetNode().Get<Canvas>(); canvas && !canvas->GetCamera()) canvas->SetCamera(camera);
}

void BillboardUI::OnFrame() {
    if (camTransform) GetNode().SetRotation(camTransform->Rotation());
}

}  // namespace TW::Kessit::Utilities
