#include "engine/core/log.h"

namespace engine {

void Log::Write(LogKind kind, std::string_view message, std::string_view origin) {
    static bool isWriting = false;
    if (std::exchange(isWriting, true)) return;
    try {
        OnMessage(message, origin, kind);
    } catch (...) {
        // A listener's failure has nowhere to be reported, and must not become the caller's.
    }
    isWriting = false;
}

}  // namespace engine
