/*
 * Splits a number into decimal digits and gives each an image of its own, made when first needed
 * and kept for later numbers. SetNumber lays the digits out leftwards from the units, then shifts
 * them all by the alignment.
 */
#include "ui/widgets/SpriteNumber.h"

REGISTER_COMPONENT(SpriteNumber);

namespace {
constexpr int kSortOrder = 100;
}

void SpriteNumber::Configure(Attributes& attributes) {
    const std::string_view path = attributes.Text("sprites").value_or("digits/digit_");
    for (size_t digit = 0; digit < sprites.size(); ++digit)
        sprites[digit] = Sprite::Get(fmt::format("{}{}", path, digit));
    attributes.Read("fontSize", fontSize);
    attributes.Read("pixelsPerUnit", pixelsPerUnit);
    attributes.Read("alignment", alignment);
    // Only a number given in the attributes is drawn at creation.
    showAtCreation = attributes.Read("number", number);
}

void SpriteNumber::OnCreate() {
    if (showAtCreation) SetNumber(number);
}

void SpriteNumber::SetNumber(int value) {
    number = value;
    // A negative value is drawn as 0, though Number() still returns it.
    const std::string digits = std::to_string(std::max(0, value));
    // The height of the digit 0 sets the scale for all: at a font size of 40 and 1 pixel per unit,
    // a sprite 50 high gives 0.8.
    const float sizeRate = fontSize / pixelsPerUnit / sprites[0].Size().y;

    float width = 0;
    for (size_t place = 0; place < digits.size(); ++place) {
        Image& renderer = Renderer(place);
        renderer.SetSprite(sprites[digits[digits.size() - 1 - place] - '0']);
        const Vec2 size = renderer.GetSprite().Size() * sizeRate;
        renderer.node->SetSize(size);
        renderer.node->SetLocalPosition({-width - size.x / 2, 0});
        width += size.x;
    }
    for (size_t place = 0; place < renderers.size(); ++place) {
        Node& digit = *renderers[place]->node;
        digit.SetActive(place < digits.size());
        // The digits lie between -width and 0 so far. A width of 60 with an alignment of 0.5 moves
        // them to -30 to 30.
        digit.SetX(digit.Position().x + width * alignment);
    }
}

Image& SpriteNumber::Renderer(size_t place) {
    // Grows by one image at a time, so places have to be asked for in rising order from 0.
    if (place == renderers.size()) {
        Node* digit = node->AddChild("number");
        digit->sortOrder = kSortOrder;
        renderers.emplace_back(digit->Add<Image>());
    }
    return *renderers[place];
}
