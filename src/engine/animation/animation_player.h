#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/cross_fader.h"
#include "engine/scene/component.h"

namespace engine {

/// A parameter's name in the form that is quick to look up.
enum class ParameterId : size_t {};

inline ParameterId ParameterIdOf(std::string_view name) {
    return ParameterId{std::hash<std::string_view>{}(name)};
}

/// Plays clips and mixers on the skinned meshes of its node and of the nodes below it. A frame only moves its
/// clocks on; a pose is worked out when a mesh is drawn.
///
/// Fields:
///   playAtStart  a `ClipTransition` that plays until something else is played (none)
class AnimationPlayer : public Component {
public:
    /// Cross-fades to it. What is playing already goes on undisturbed.
    void Play(const ClipTransition& transition);
    void Play(const LinearMixer& mixer);

    /// Whether it is what was played last and, if it does not loop, has not yet reached its end.
    bool IsPlaying(const ClipTransition& transition) const;
    bool IsPlaying(const LinearMixer& mixer) const { return _fader.IsPlaying(mixer); }

    /// The blend parameter of all mixers, which is the float named "Speed".
    float MixerParameter() const;
    void SetMixerParameter(float value);

    /// A parameter that was never set is 0.
    float GetFloat(ParameterId id) const;
    void SetFloat(ParameterId id, float value);

    /// Mixes what is playing now into the pose.
    void AddTo(Pose& pose) const { _fader.AddTo(pose, MixerParameter()); }

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Wake(); }

protected:
    /// Shows the transition as it is when it has long been playing, unless something has been played already.
    void StartSettled(const ClipTransition& transition);

private:
    friend class AnimationPlayers;

    struct Parameter {
        ParameterId id;
        float value;
    };

    void Wake();

    CrossFader _fader;
    std::vector<Parameter> _parameters;
    std::optional<ClipTransition> _playAtStart;
    bool _isAwake = false;
};

/// Moves on the clocks of the world's players that are active and not at rest.
class AnimationPlayers {
public:
    void Step();

private:
    friend class AnimationPlayer;

    std::vector<Handle<AnimationPlayer>> _awake;
};

}  // namespace engine
