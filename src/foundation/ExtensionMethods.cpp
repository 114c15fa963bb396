/*
 * Makes a button's Image follow its state: one handler, added to both change events and run once
 * straight away, picks the sprite.
 */
#include "foundation/ExtensionMethods.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

void ExtensionMethods::SetSpriteState(Button& button, Sprite pressed, Sprite disabled) {
    Image* image = button.node->Get<Image>();
    if (!image) return;

    const auto show = [&button, image, pressed = std::move(pressed), disabled = std::move(disabled),
                       usual = image->GetSprite()] {
        // Disabled outranks pressed; an empty sprite falls back to `usual`.
        const Sprite& wanted = !button.Interactable() ? disabled : button.Pressed() ? pressed : usual;
        image->SetSprite(wanted ? wanted : usual);
    };
    button.onPressChanged.Add(image, show);
    button.onInteractableChanged.Add(image, show);
    show();
}
