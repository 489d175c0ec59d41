#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

class SpriteRenderer;

// Each particle draws its own value between the two. Read from [min, max] or from one number.
struct ValueRange {
    float min = 0;
    float max = 0;
};

template <>
struct JsonCodec<ValueRange> {
    static void Read(const Json& json, ValueRange& value);
    static Json Write(const ValueRange& value);
};

// Ring is the rim of the ellipse.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Box, Ellipse, Ring)

// What a ParticleSystem emits. Each field is a layout key of its own name. Lengths are the node's own units (world
// units, or canvas units under a Canvas), times are seconds, and angles are degrees anticlockwise from the right.
struct ParticleStyle {
    std::vector<Sprite> sprites;  // Each particle takes one of each list at random.
    std::vector<Color> colors;

    float rate = 10;       // Particles a second.
    int burst = 0;         // Particles at once, at the start of each round.
    float duration = 1;    // Of a round.
    bool loop = true;      // Otherwise emission ends after one round.
    bool prewarm = false;  // Starts as though it had been playing for a while.
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Box;  // Where particles are born, around the node.
    Vec2 shapeSize{0, 0};
    bool worldSpace = false;  // Particles stay behind when the node moves.

    ValueRange lifetime{1, 1};
    ValueRange size{1, 1};  // Of the sprite's longer side.
    ValueRange speed;
    ValueRange direction{0, 360};
    bool outward = false;  // Flies away from the node instead of along `direction`.
    ValueRange rotation;
    ValueRange spin;  // Degrees a second.
    Vec2 gravity{0, 0};
    float drag = 0;         // How fast speed fades: to about a third in 1 / drag seconds.
    ValueRange sway;        // How far it drifts to either side,
    float swayRate = 0.5F;  // and how many times a second.

    // Factors spaced evenly over a particle's life: [0, 1, 0] swells and shrinks. Empty is 1 throughout.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
};
BOOST_DESCRIBE_STRUCT(ParticleStyle, (),
                      (sprites, colors, rate, burst, duration, loop, prewarm, maxParticles, shape, shapeSize,
                       worldSpace, lifetime, size, speed, direction, outward, rotation, spin, gravity, drag, sway,
                       swayRate, sizeOverLife, alphaOverLife))

// Sparkles, confetti and bubbles, in the world or under a Canvas. Hiding it stops it and clears its particles.
//
// Layout keys, beside Drawable's and ParticleStyle's: "playOnEnable" (true), "shapeScale" ([1, 1, 1]). For example:
//     "sprites": ["ui/sparkle"], "colors": ["#FFC94A", "#FF7FAE"], "rate": 0, "burst": 24, "loop": false,
//     "size": [20, 44], "speed": [200, 500], "drag": 2, "gravity": [0, -300], "sizeOverLife": [0, 1, 1, 0]
class ParticleSystem final : public Drawable {
public:
    // Begins a round, also when one is under way. Living particles fly on. Does nothing while hidden.
    void Play();
    // Ends the emission. Living particles fly on, unless they are cleared.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    ParticleStyle& Style() { return style; }

    // Multiplies the shape's size; z is only carried.
    Vec3 ShapeScale() const { return shapeScale; }
    void SetShapeScale(Vec3 value) { shapeScale = value; }
    // In place of the shape, particles are born on whatever that renderer's sprite covers at the time.
    void SetShapeRenderer(Ref<SpriteRenderer> value) { shapeRenderer = std::move(value); }

    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 birthplace;  // Where the node stood in the world.
        engine::Color color;
        std::size_t sprite = 0;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float sway = 0;
        float swayPhase = 0;
    };

    void Configure(Settings& settings) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Move(float seconds);
    void EmitOver(float seconds);
    std::optional<Vec2> PickPosition() const;
    Particle MakeParticle(Vec2 position) const;

    ParticleStyle style;
    bool playOnEnable = true;
    Vec3 shapeScale{1, 1, 1};
    Ref<SpriteRenderer> shapeRenderer;

    std::vector<Particle> particles;
    bool emitting = false;
    bool starting = false;
    float roundTime = 0;
    float particlesDue = 0;
};

}  // namespace engine
