// Emits, moves and draws small sprites by a recipe. Its operations take in the Particles of its descendants too, so an
// effect of several layers is one element with others inside; one without sprites is only such a group.
#pragma once

#include <vector>

#include "engine/animation/ParticleRecipe.h"
#include "engine/widgets/Graphic.h"

class Particles : public Graphic {
public:
    ParticleRecipe recipe;  // a change affects the particles born after it

    // Raised once after each play, when the last particle has gone. Deactivating the node clears it without this.
    Event<> onStopped;

    // Starts the emission over, unless it is a loop that is under way. On an inactive node it waits for the activation.
    void Play();
    void Stop();  // those in the air live on
    void Clear();
    void StopAndClear();

    bool IsPlaying() const { return playing; }                        // from Play until Stop or the end
    bool IsAlive() const;                                             // it has particles, or more to emit
    int Count() const { return static_cast<int>(particles.size()); }  // its own only

    void SetSprite(Sprite sprite) { recipe.sprites = {std::move(sprite)}; }

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 birthplace;  // of a trail, in the world
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        float flutterPhase;
        Color color;
        size_t look;  // picks the sprite
    };

    void OnUpdate() override;
    void BeginEmission();
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(int count, Vec2 from, Vec2 to);

    std::vector<Particle> particles;
    std::optional<Vec2> lastPlace;
    float clock = 0;        // of the round; below 0 during the delay
    float owed = 0;         // the fraction of a particle that the rate has earned
    bool autoplay = false;  // attribute "autoplay": plays whenever it is enabled
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    bool stopDue = false;
};
