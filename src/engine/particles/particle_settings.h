#pragma once

#include <array>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace engine {

class Fields;
struct Sprite;

/// Where particles start, and which way they leave.
enum class EmitterShape {
    Cone,    ///< On a level disc of `radius`; upwards, leaning out by up to `angle`.
    Sphere,  ///< Within `radius`; outwards.
    Ring,    ///< On a level circle of `radius`; outwards.
};

enum class ParticleSpace {
    World,  ///< Particles stay behind when the emitter moves.
    Local,  ///< Particles move with the emitter.
};

enum class ParticleFacing {
    Camera,
    Ground,  ///< Lying flat, with the sprite's top the way the emitter faced.
};

constexpr auto EnumNames(EmitterShape) {
    return std::array{"Cone", "Sphere", "Ring"};
}
constexpr auto EnumNames(ParticleSpace) {
    return std::array{"World", "Local"};
}
constexpr auto EnumNames(ParticleFacing) {
    return std::array{"Camera", "Ground"};
}

struct Burst {
    float time = 0.f;
    int count = 1;

    void ListFields(Fields& fields);
};

/// What an effect looks like. Each member is a JSON field of a `ParticleSystem`. A range is one number or
/// [least, most], from which each particle draws its own value; the curves give factors over a life from 0
/// to 1.
struct ParticleSettings {
    float duration = 1.f;  ///< Seconds of emission, or of one round of a loop.
    bool loop = false;
    float rateOverTime = 0.f;      ///< Particles a second.
    float rateOverDistance = 0.f;  ///< Particles for each unit that the emitter moves.
    std::vector<Burst> bursts;     ///< [{"time": 0, "count": 30}], again in each round.
    int maxParticles = 100;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.f;
    float angle = 0.f;
    float sideOffset = 0.f;  ///< Particles start this far to the right and, mirrored, to the left, in turn.

    Vec2 lifetime{1.f};         ///< Range.
    Vec2 speed{0.f};            ///< Range.
    Vec2 size{0.25f};           ///< Range of heights; the width follows from the sprite.
    Vec2 rotation{0.f};         ///< Range, degrees clockwise.
    Vec2 spin{0.f};             ///< Range, degrees a second.
    Vec2 tumble{0.f};           ///< Range, degrees a second of flipping over, as paper does.
    std::vector<Color> colors;  ///< Each particle takes one of them; white when there are none.

    float gravity = 0.f;  ///< Units a second squared, downwards.
    float drag = 0.f;     ///< Speed falls to about a third in 1 / drag seconds.
    Curve sizeOverLife{Vec2{0.f, 1.f}};
    Curve alphaOverLife{Vec2{0.f, 1.f}};

    ParticleSpace space = ParticleSpace::World;
    ParticleFacing facing = ParticleFacing::Camera;
    const Sprite* sprite = nullptr;  ///< Plain squares when there is none.
    bool onTop = false;              ///< Never hidden by what stands in front.

    void ListFields(Fields& fields);
};

}  // namespace engine
