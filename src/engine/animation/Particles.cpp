/*
 * Runs the life of an effect: Play starts the emission of every layer, each update moves the
 * particles and then emits new ones, and Paint draws them from their age. A layer's clock and its
 * emitting flag govern the births, while stopDue keeps the updates going until the last particle
 * has gone. Particles hold the values drawn at birth; growth, fading, gravity, drag and flutter
 * are read from the recipe as they go.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Random.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(Particles);

void Particles::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    recipe.Read(attributes);
    attributes.Read("autoplay", autoplay);
}

void Particles::OnEnable() {
    if (autoplay) Play();
}

void Particles::OnDisable() {
    particles.clear();
    playing = emitting = stopDue = false;
}

void Particles::Play() {
    for (Particles* layer : node->GetAllInChildren<Particles>()) layer->BeginEmission();
}

void Particles::BeginEmission() {
    // Set even without sprites, so that a mere group also raises onStopped when its layers are
    // done.
    playing = stopDue = true;
    if (recipe.sprites.empty() || (emitting && recipe.loop)) return;
    emitting = burstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and Emit holds back until it reaches 0.
    clock = -recipe.delay;
    owed = 0;
    // Otherwise a trail would be strung from where the previous play left off.
    lastPlace.reset();
}

void Particles::Stop() {
    for (Particles* layer : node->GetAllInChildren<Particles>()) layer->playing = layer->emitting = false;
}

void Particles::Clear() {
    for (Particles* layer : node->GetAllInChildren<Particles>()) layer->particles.clear();
}

void Particles::StopAndClear() {
    Stop();
    Clear();
}

bool Particles::IsAlive() const {
    const auto busy = [](const Particles* layer) {
        // A layer that is not running is ignored, so it cannot hold up the end of the group.
        return layer->Running() && (layer->emitting || !layer->particles.empty());
    };
    return busy(this) || std::ranges::any_of(node->GetAllInChildren<Particles>(), busy);
}

void Particles::OnUpdate() {
    if (!stopDue) return;
    // Moving comes first, so that particles born in this update do not age until the next.
    Move(Time::Delta());
    if (emitting) Emit(Time::Delta());
    if (IsAlive()) return;
    // The flags are cleared before the event, so a listener may call Play again without having it
    // undone here.
    playing = stopDue = false;
    onStopped.Raise();
}

void Particles::Move(float seconds) {
    // The exponential makes the slowing independent of the frame rate: two steps of 0.1 slow as
    // much as one of 0.2.
    const float slowing = std::exp(-recipe.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= recipe.gravity * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(float seconds) {
    const Vec2 place = recipe.trail ? node->WorldPosition() : Vec2(0);
    // The place is recorded even during the delay, so a trail begins where the node is when the
    // delay ends.
    const Vec2 previousPlace = std::exchange(lastPlace, place).value_or(place);

    clock += seconds;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) Spawn(recipe.burst, place, place);

    // At a rate of 10, a step of 0.25 earns 2.5 particles: two are born now and the half is
    // carried over, so the next such step gives three.
    owed += recipe.rate * seconds;
    const int count = FloorToInt(owed);
    owed -= static_cast<float>(count);
    Spawn(count, previousPlace, place);

    const bool roundOver = clock >= recipe.duration;
    if (!recipe.loop) {
        // With no rate there is nothing to emit after the burst, so the emission ends at once and
        // not after the duration.
        emitting = !roundOver && recipe.rate > 0;
    } else if (roundOver) {
        // Later rounds start at 0, so the delay comes before the first one only.
        clock = 0;
        burstDue = true;
    }
}

// They are strung along the way that the node has come, so that a fast trail has no gaps, and each has its own share of
// the spread, so that a burst does not clump.
void Particles::Spawn(int count, Vec2 from, Vec2 to) {
    RandomStream& random = Random::Looks();
    for (int i = 1; i <= count; ++i) {
        // Each particle draws from its own slice: of four, the first falls between -0.5 and -0.25
        // of the spread.
        const float across = (static_cast<float>(i) - random.Value()) / static_cast<float>(count) - 0.5f;
        const float heading = Radians(recipe.direction + recipe.spread * across);
        const Vec2 way(std::cos(heading), std::sin(heading));
        const Vec2 inArea = recipe.area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
        particles.push_back({
            .birthplace = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)),
            .position = inArea + way * recipe.radius.Draw(),
            .velocity = way * recipe.speed.Draw(),
            .age = 0,
            .life = recipe.life.Draw(),
            .size = recipe.particleSize.Draw(),
            .angle = recipe.angle.Draw(),
            .spin = recipe.spin.Draw(),
            .flutterPhase = recipe.flutter > 0 ? random.Value() : 0,
            .color = random.Pick(recipe.colors),
            .look = random.Bits(),
        });
    }
}

void Particles::Paint(Painter& painter) {
    if (particles.empty() || recipe.sprites.empty()) return;
    // Birthplaces of a trail are in the world, so undoing the node's present transform keeps them
    // in place while it moves.
    const Affine fromWorld = recipe.trail ? node->ToWorld().Inverse() : Affine();
    for (const Particle& particle : particles) {
        // The remainder is taken at each drawing, so the index stays in range when the list of
        // sprites changes.
        const Sprite& sprite = recipe.sprites[particle.look % recipe.sprites.size()];
        if (!sprite) continue;
        const float progress = InverseLerp(0, particle.life, particle.age);
        // The size is a width: 16 units for a sprite 64 wide give a scale of 0.25, and the height
        // keeps the proportion.
        Vec2 scale(particle.size * recipe.grow.Evaluate(progress) / sprite.Size().x);
        scale.y *= std::cos(2 * kPi * (particle.flutterPhase + recipe.flutter * particle.age));

        Color shade = particle.color * color;
        shade.a *= Clamp01(recipe.fade.Evaluate(progress));
        const Vec2 place = fromWorld(particle.birthplace) + particle.position;
        painter.DrawSprite(sprite, Affine::From(place, particle.angle, scale), shade);
    }
}
