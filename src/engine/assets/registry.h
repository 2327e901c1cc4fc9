#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// The classes derived from `Base` that content may name.
template <class Base>
class Registry {
public:
    using Factory = std::unique_ptr<Base> (*)();

    static bool Add(std::string name, Factory factory) {
        if (!Factories().emplace(name, factory).second) throw std::logic_error(name + " is registered twice");
        return true;
    }

    static Factory Find(std::string_view name) {
        const auto found = Factories().find(name);
        if (found == Factories().end()) throw ContentError("unknown type \"" + std::string(name) + '"');
        return found->second;
    }

private:
    static auto& Factories() {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

}  // namespace engine

/// Lets content name a class derived from `Component` or `DataAsset`. Stands in the class's source file.
#define REGISTER_TYPE(Type) REGISTER_TYPE_AS(Type, #Type)
#define REGISTER_TYPE_AS(Type, name) \
    [[maybe_unused]] static const bool kIsRegistered##Type = Type::Register<Type>(name)
