#pragma once

#include <array>
#include <span>

#include "engine/animation/clip_transition.h"

namespace engine {

class LinearMixer;
class Pose;

/// The clocks and weights of what an `AnimationPlayer` plays and of what it is still fading out.
class CrossFader {
public:
    void Play(const ClipTransition& transition);
    void Play(const LinearMixer& mixer);

    /// Whether it is what was played last and, if it does not loop, has not yet reached its end.
    bool IsPlaying(const Clip& clip) const;
    bool IsPlaying(const LinearMixer& mixer) const;

    /// Whether advancing would change nothing.
    bool IsAtRest() const;

    void Advance(float deltaTime, float mixerParameter);
    void AddTo(Pose& pose, float mixerParameter) const;

private:
    /// Plays either a clip or a mixer.
    struct Layer {
        ClipTransition transition;
        const LinearMixer* mixer = nullptr;
        float phase = 0.f;  ///< From 0 to 1 over a cycle.
        float weight = 0.f;

        bool HasEnded() const { return !transition.loop && phase >= 1.f; }
    };

    void FadeTo(Layer layer);
    Layer Remove(Layer& layer);
    void ScaleFadingLayersTo(float total);

    std::span<Layer> Layers() { return {_layers.data(), _count}; }
    std::span<const Layer> Layers() const { return {_layers.data(), _count}; }

    /// The last one is the current one. The weights add up to 1.
    std::array<Layer, 4> _layers;
    size_t _count = 0;
};

}  // namespace engine
