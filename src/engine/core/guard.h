#pragma once

#include <exception>

namespace engine {

/// Logs an exception so that the game can go on. A `ContentError` instead ends the world's current step.
void ReportException(const std::exception_ptr& exception);

/// Every call from the engine into the game goes through here.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

}  // namespace engine
