#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

/// The engine's log. It writes nowhere by itself: the program and the tests listen to `OnMessage`.
struct Log {
    /// The message, where it came from (may be empty), and its kind. What a listener logs is dropped.
    static inline Event<std::string_view, std::string_view, LogKind> OnMessage;

    static void Write(LogKind kind, std::string_view message, std::string_view origin = {});
    static void Info(std::string_view message) { Write(LogKind::Info, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }
};

}  // namespace engine
