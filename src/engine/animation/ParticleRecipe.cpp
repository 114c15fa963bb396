/*
 * Fills a recipe from the attributes of an element and draws the random values of its ranges.
 * Fields whose attribute is absent are meant to keep the defaults of the header.
 */
#include "engine/animation/ParticleRecipe.h"

#include "engine/core/Random.h"
#include "engine/scene/Attributes.h"

float ParticleRecipe::Range::Draw() const {
    // A range of a single value takes nothing from the random stream.
    return least == most ? least : Random::Looks().Range(least, most);
}

void ParticleRecipe::Range::Read(const Attributes& attributes, std::string_view name) {
    // The ends may come in either order: "8 3" gives a least of 3 and a most of 8.
    if (Vec2 ends; attributes.Read(name, ends)) std::tie(least, most) = std::minmax(ends.x, ends.y);
}

void ParticleRecipe::Read(const Attributes& attributes) {
    attributes.Read("burst", burst);
    attributes.Read("rate", rate);
    attributes.Read("duration", duration);
    // A loop of no duration would end its round, and owe a new burst, at every update.
    if (duration <= 0) attributes.Fail("duration", "must be above 0");
    attributes.Read("delay", delay);
    attributes.Read("loop", loop);
    attributes.Read("area", area);
    radius.Read(attributes, "radius");
    attributes.Read("trail", trail);

    life.Read(attributes, "life");
    speed.Read(attributes, "speed");
    attributes.Read("direction", direction);
    attributes.Read("spread", spread);
    attributes.Read("gravity", gravity);
    attributes.Read("drag", drag);
    angle.Read(attributes, "angle");
    spin.Read(attributes, "spin");
    attributes.Read("flutter", flutter);

    std::vector<std::string> spritePaths;
    attributes.Read("sprites", spritePaths);
    for (const std::string& path : spritePaths) sprites.push_back(Sprite::Get(path));
    // An empty list is ignored, because each particle picks its colour from this one.
    if (std::vector<Color> listed; attributes.Read("colors", listed) && !listed.empty()) colors = std::move(listed);
    particleSize.Read(attributes, "particleSize");
    grow.Read(attributes, "grow");
    fade.Read(attributes, "fade");
}
