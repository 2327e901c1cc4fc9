#pragma once

#include "framework/patterns/singleton.h"

/// How many pictures and films have been taken.
class RecorderData : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    int screenshotTakeCount = 0;
    int videoTakeCount = 0;
};

namespace TW::Kessit {

/// The size of a recording, in pixels.
class ResolutionData : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    int outputWidth = 1280;
    int outputHeight = 1600;
};

/// Marks the scene's place for a recorder.
class KessitScreenRecorder : public Singleton<KessitScreenRecorder> {};

}  // namespace TW::Kessit
