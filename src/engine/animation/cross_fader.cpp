/*
 * Keeps up to four layers, each a clip or a mixer with a phase and a weight, and blends them into
 * a pose. Play puts a new current layer last through FadeTo, Advance moves the phases on and
 * shifts weight to the current layer until it is alone, and AddTo adds each layer by its weight.
 * FadeTo and Advance both rescale the older layers to what the current one leaves of 1.
 */
#include "engine/animation/cross_fader.h"

#include <algorithm>

#include "engine/animation/linear_mixer.h"
#include "engine/animation/pose.h"

namespace engine {

void CrossFader::Play(const ClipTransition& transition) {
    if (transition.clip == nullptr) return;
    // A running clip only takes on the new settings and keeps its phase; one that has ended is
    // started again as a new layer.
    if (IsPlaying(*transition.clip))
        Layers().back().transition = transition;
    else
        FadeTo({transition});
}

void CrossFader::Play(const LinearMixer& mixer) {
    if (IsPlaying(mixer)) return;
    // From one gait to another the legs keep their step.
    const float phase = _count > 0 && Layers().back().mixer ? Layers().back().phase : 0.f;
    FadeTo({{.fade = mixer.fade}, &mixer, phase});
}

bool CrossFader::IsPlaying(const Clip& clip) const {
    return _count > 0 && Layers().back().transition.clip == &clip && !Layers().back().HasEnded();
}

bool CrossFader::IsPlaying(const LinearMixer& mixer) const {
    return _count > 0 && Layers().back().mixer == &mixer;
}

bool CrossFader::IsAtRest() const {
    return _count == 0 || (_count == 1 && Layers().back().HasEnded());
}

void CrossFader::FadeTo(Layer layer) {
    if (layer.transition.fade <= 0.f) _count = 0;

    // A loop that is still fading out is taken up where it is, so that changing back does not jerk.
    const auto same = std::ranges::find_if(Layers(), [&](const Layer& other) {
        return other.transition.clip == layer.transition.clip && other.mixer == layer.mixer;
    });
    // With A fading out at 0.3 under B at 0.7, playing a looping A again moves it to the end with
    // its 0.3, and B stays at 0.7. A clip that does not loop starts anew.
    if (same != Layers().end() && layer.transition.loop) {
        const Layer fading = Remove(*same);
        layer.phase = fading.phase;
        layer.weight = fading.weight;
    } else if (_count == _layers.size()) {
        Remove(*std::ranges::min_element(Layers(), {}, &Layer::weight));
    }

    if (_count == 0) layer.weight = 1.f;
    _layers[_count++] = layer;
    ScaleFadingLayersTo(1.f - layer.weight);
}

CrossFader::Layer CrossFader::Remove(Layer& layer) {
    // Copied first, because shifting the later layers down overwrites the one referred to.
    const Layer removed = layer;
    std::move(&layer + 1, _layers.data() + _count--, &layer);
    return removed;
}

void CrossFader::ScaleFadingLayersTo(float total) {
    const auto fading = Layers().first(_count - 1);
    float sum = 0.f;
    for (const Layer& layer : fading) sum += layer.weight;
    for (Layer& layer : fading) layer.weight = sum > 0.f ? layer.weight * total / sum : 0.f;
}

void CrossFader::Advance(float deltaTime, float mixerParameter) {
    for (Layer& layer : Layers()) {
        const ClipTransition& transition = layer.transition;
        if (layer.mixer)
            layer.phase += deltaTime * layer.mixer->MixAt(mixerParameter).cyclesPerSecond;
        else if (transition.clip->duration > 0.f)
            layer.phase += deltaTime * transition.speed / transition.clip->duration;
        else
            layer.phase = 1.f;
        layer.phase = transition.loop ? layer.phase - std::floor(layer.phase) : Clamp01(layer.phase);
    }
    if (_count < 2) return;

    Layer& current = Layers().back();
    const float fade = current.transition.fade;
    // With a fade of 0.2 s, a step of 0.05 s adds 0.25. The cap makes the final weight exactly 1,
    // which the comparison below relies on.
    current.weight = fade > 0.f ? std::min(current.weight + deltaTime / fade, 1.f) : 1.f;
    ScaleFadingLayersTo(1.f - current.weight);
    if (current.weight == 1.f) {
        _layers.front() = current;
        _count = 1;
    }
}

void CrossFader::AddTo(Pose& pose, float mixerParameter) const {
    for (const Layer& layer : Layers()) {
        const auto add = [&](const Clip& clip, float share) {
            // A mixer's clips share one phase, which keeps their cycles together: at 0.5, a clip
            // of 1.2 s is read at 0.6 s and one of 0.8 s at 0.4 s.
            pose.Add(clip, layer.phase * clip.duration, layer.weight * share);
        };
        if (layer.mixer) {
            const LinearMixer::Mix mix = layer.mixer->MixAt(mixerParameter);
            add(*mix.lower, 1.f - mix.upperWeight);
            add(*mix.upper, mix.upperWeight);
        } else {
            add(*layer.transition.clip, 1.f);
        }
    }
}

}  // namespace engine
