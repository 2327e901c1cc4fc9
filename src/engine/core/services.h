#pragma once

#include "engine/core/container.h"

namespace engine {

/// The container of the running world.
Container& WorldServices();

/// A device or outside service that the program has handed to the world.
template <class T>
T& Service() {
    return WorldServices().Resolve<T>();
}

/// The world's one `T`, made on first use and destroyed after all nodes.
template <class T>
T& SystemOf() {
    Container& services = WorldServices();
    T* system = services.Find<T>();
    return system ? *system : services.Make<T>();
}

}  // namespace engine
