#pragma once

#include <string>

#include "engine/animation/animation_player.h"

namespace engine {

/// An animation player that picks its own clip: one of two, by a named bool. It starts settled in
/// `whenFalse`.
///
/// Fields:
///   condition            the bool's name, such as "Open"
///   whenTrue, whenFalse  `ClipTransition`s
class Animator : public AnimationPlayer {
public:
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0.f; }
    void SetBool(ParameterId id, bool value);

    void ListFields(Fields& fields) override;
    void OnCreate() override { StartSettled(_whenFalse); }

private:
    std::string _condition;
    ClipTransition _whenTrue;
    ClipTransition _whenFalse;
};

}  // namespace engine
