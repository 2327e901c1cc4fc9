#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine
