/*
 * Registers three types and lists the fields of the two data assets under their member names, so
 * renaming a key affects stored data.
 */
#include "framework/debug/recorder.h"

REGISTER_TYPE(RecorderData);

void RecorderData::ListFields(Fields& fields) {
    fields("screenshotTakeCount", screenshotTakeCount);
    fields("videoTakeCount", videoTakeCount);
}

namespace TW::Kessit {

REGISTER_TYPE(ResolutionData);
REGISTER_TYPE(KessitScreenRecorder);

void ResolutionData::ListFields(Fields& fields) {
    fields("outputWidth", outputWidth);
    fields("outputHeight", outputHeight);
}

}  // namespace TW::Kessit
