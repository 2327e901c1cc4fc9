#pragma once

// What nearly every component above the engine needs, with the engine's names in plain view.

#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/time/waits.h"

using namespace engine;

/// For an operation that a contract asks of a class to which it does not apply.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation)
        : std::logic_error(operation + " is not implemented") {}
};
