#pragma once

#include "engine/camera/camera_stages.h"
#include "framework/prelude.h"

/// Holds a virtual camera at 0 on each locked axis.
class CameraAxisLock : public CameraExtension {
public:
    void AfterBody(VirtualCamera& camera, CameraView& view) override;
    void ListFields(Fields& fields) override;

private:
    bool _lockX = false;
    bool _lockY = false;
    bool _lockZ = false;
};
