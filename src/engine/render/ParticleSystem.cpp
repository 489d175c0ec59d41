/*
 * Simulates short-lived sprites in the node's own space and draws them. Play only marks a round as
 * begun; the next update runs the prewarm, and from then on each update moves the living particles
 * before it emits new ones. EmitOver decides how many are due, Emit holds them to the room left,
 * and PickPosition and MakeParticle settle where each is born and with which random values. Draw
 * changes no particle: sway, size and alpha over life are worked out afresh from a particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/async/Time.h"
#include "engine/data/Random.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Settings.h"

namespace engine {
namespace {

constexpr int MOST_PARTICLES = 2000;
constexpr int TRIES_TO_HIT_THE_SPRITE = 16;
constexpr float LONGEST_PREWARM = 20;
constexpr float PREWARM_STEP = 0.05F;

float Pick(ValueRange range) {
    return Random::Range(range.min, range.max);
}

// Reads a curve of evenly spaced points. For [0, 1, 0] at progress 0.25 the position is 0.5,
// halfway between the first two points, which gives 0.5. At progress 1 there is no next point, so
// the last one stands on both sides. The check for an empty curve must come first, as size() - 1
// would wrap around.
float FactorAt(const std::vector<float>& curve, float progress) {
    if (curve.empty()) {
        return 1;
    }
    const float position = Clamp01(progress) * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], position - static_cast<float>(before));
}

Vec2 PointIn(const Rect& area) {
    return area.Min() + area.Size() * Vec2{Random::Value(), Random::Value()};
}

Vec2 PointOf(EmitterShape shape, Vec2 size) {
    switch (shape) {
        case EmitterShape::Ellipse:
            // Halved because the size is the full width and height of the shape, not its radius.
            // The 0.5 of the ring does the same.
            return Random::InsideUnitCircle() * size / 2.0F;
        case EmitterShape::Ring:
            return Rotated({0.5F, 0}, Random::Range(0.0F, 360.0F)) * size;
        default:
            return PointIn(Rect::FromCenter({0, 0}, size));
    }
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

// A single number serves as both ends: 5 reads as 5 to 5. The minimum must be read first, as the
// maximum is handed the new one.
void JsonCodec<ValueRange>::Read(const Json& json, ValueRange& value) {
    value.min = (json.IsArray() ? json[0] : json).AsFloat(value.min);
    value.max = (json.IsArray() ? json[1] : json).AsFloat(value.min);
}

Json JsonCodec<ValueRange>::Write(const ValueRange& value) {
    return Json::Array().Push(value.min).Push(value.max);
}

void ParticleSystem::Configure(Settings& settings) {
    Drawable::Configure(settings);
    settings.ReadAll(style);
    settings.Read("playOnEnable", playOnEnable);
    settings.Read("shapeScale", shapeScale);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable && !emitting) {
        Play();
    }
}

// Clearing also lets a later Play prewarm again, which happens only when no particle is left.
void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (Enabled() && GetNode().ActiveInHierarchy()) {
        emitting = true;
        // Setting the round time to zero is what makes EmitOver fire the burst again.
        starting = true;
        roundTime = 0;
        particlesDue = 0;
    }
}

// The first particles wait for the frame, so that whoever starts the effect may still place and size it.
void ParticleSystem::OnUpdate() {
    // The exchange stands first so that the flag is used up whatever the other conditions say.
    // Particles that are still alive rule out a prewarm, since it would age them too.
    if (std::exchange(starting, false) && emitting && style.prewarm && particles.empty()) {
        // Covers one longest lifetime, after which the first particles have died and the number
        // alive is about steady. A lifetime of 2 seconds takes 40 steps.
        const int steps = CeilToInt(std::min(style.lifetime.max, LONGEST_PREWARM) / PREWARM_STEP);
        for (int step = 0; step < steps; ++step) {
            Move(PREWARM_STEP);
            EmitOver(PREWARM_STEP);
        }
    }
    // Moving comes first, so that new particles are drawn once at age zero in the place where they
    // were born.
    Move(Time::DELTA);
    EmitOver(Time::DELTA);
}

void ParticleSystem::Move(float seconds) {
    // An exponential makes the fading independent of the step: two half steps keep the same share
    // of speed as one whole step.
    const float keptSpeed = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOver(float seconds) {
    if (!emitting) {
        return;
    }
    if (roundTime == 0) {
        Emit(style.burst);
    }
    // Carries the fraction over to the next step. At 10 a second and steps of 0.05 seconds, half a
    // particle falls due each time, so one appears every second step.
    particlesDue += style.rate * seconds;
    Emit(FloorToInt(particlesDue));
    particlesDue -= std::floor(particlesDue);

    roundTime += seconds;
    // Ends the round at the step nearest to its duration. With a duration of 1 and steps of 0.3 it
    // ends at 0.9, not at 1.2. The zero round time starts the next burst if the style loops.
    if (roundTime + seconds / 2 >= style.duration) {
        roundTime = 0;
        emitting = style.loop;
    }
}

void ParticleSystem::Emit(int count) {
    // With 190 of 200 particles alive, a burst of 24 yields 10. The room may be negative after the
    // limit was lowered, and then the loop does not run.
    const int room = Clamp(style.maxParticles, 0, MOST_PARTICLES) - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        if (const std::optional<Vec2> position = PickPosition()) {
            particles.push_back(MakeParticle(*position));
        }
    }
}

std::optional<Vec2> ParticleSystem::PickPosition() const {
    if (!shapeRenderer) {
        return PointOf(style.shape, style.shapeSize * Vec2(shapeScale));
    }
    const Sprite& sprite = shapeRenderer->GetSprite();
    // Tries random points in the sprite's bounds until one hits it. When all tries miss, Emit
    // drops that particle, so a sparse sprite may give fewer than asked for.
    for (int attempt = 0; attempt < TRIES_TO_HIT_THE_SPRITE; ++attempt) {
        if (const Vec2 point = PointIn(sprite.DrawnBounds()); sprite.Hits(point)) {
            return GetNode().WorldToLocal(shapeRenderer->SpriteToWorld().Point(point));
        }
    }
    return std::nullopt;
}

ParticleSystem::Particle ParticleSystem::MakeParticle(Vec2 position) const {
    // A particle born exactly on the node has no outward way to go and takes the style's
    // direction. That holds for all of them when the shape has no size.
    const bool outward = style.outward && Normalized(position) != Vec2(0);
    const Vec2 heading = outward ? Normalized(position) : Rotated({1, 0}, Pick(style.direction));
    return {.position = position,
            .velocity = heading * Pick(style.speed),
            .birthplace = Vec2(GetNode().Position()),
            .color = style.colors.empty() ? engine::Color::WHITE : Random::Pick(style.colors),
            .sprite = Random::Index(style.sprites.size()),
            .lifetime = Pick(style.lifetime),
            .size = Pick(style.size),
            .rotation = Pick(style.rotation),
            .spin = Pick(style.spin),
            .sway = Pick(style.sway),
            .swayPhase = Random::Range(0.0F, 2 * PI)};
}

void ParticleSystem::Draw(Painter& painter) const {
    const Affine toLocal = GetNode().ToWorld().Inverse();
    for (const Particle& particle : particles) {
        // Style() lets callers change the list of sprites while particles live, so an index picked
        // at birth may no longer exist.
        if (particle.sprite >= style.sprites.size()) {
            continue;
        }
        const Sprite sprite = painter.CurrentPicture(style.sprites[particle.sprite]);
        const float progress = particle.age / particle.lifetime;
        const float longerSide = std::max(sprite.Size().x, sprite.Size().y);
        // A sprite of 64 by 32 art pixels with a size of 20 is scaled by 20 / 64, and so appears
        // 20 by 10.
        const float scale = particle.size * FactorAt(style.sizeOverLife, progress) / longerSide;

        // The birthplace, seen from where the node is now, cancels the node's movement since the
        // birth.
        Vec2 position = particle.position + (style.worldSpace ? toLocal.Point(particle.birthplace) : Vec2(0));
        const float swing = particle.swayPhase + 2 * PI * style.swayRate * particle.age;
        // Taking off the sine of the starting phase makes the sway begin at zero, so a particle
        // does not jump aside at birth.
        position.x += particle.sway * (std::sin(swing) - std::sin(particle.swayPhase));

        const engine::Color tint = Color() * particle.color;
        painter.SetTint(tint.WithAlpha(tint.a * FactorAt(style.alphaOverLife, progress)));
        painter.Draw(sprite, Affine::Compose(position, particle.rotation, Vec2(scale)));
    }
}

}  // namespace engine
