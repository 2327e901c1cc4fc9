/*
 * Demangles a type's name, or keeps the raw one if that fails, and cuts its qualifiers.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first `<` skips colons in template arguments: `a::B<c::D>` gives
    // `B<c::D>`.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace engine
