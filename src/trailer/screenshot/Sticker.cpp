/*
 * Keeps a sticker's picture and film together in drawing order, and switches which of their
 * colliders takes the presses.
 */
#include "trailer/screenshot/Sticker.h"

REGISTER_COMPONENT(Sticker);

void Sticker::Configure(Attributes& attributes) {
    attributes.Read("editPriority", editPriority);
}

void Sticker::SetOrderLayer(int order) {
    sr->node->sortOrder = kLayer + order;
    filmBox->node->sortOrder = kLayer + order - 1;
}

void Sticker::SetFilmActive(bool active) {
    filmBox->SetActive(active);
    // Only the collider is switched off, since it shares its node with the picture, which must
    // stay visible.
    stickerBox->SetEnabled(!active);
}

float Sticker::Extent() const {
    const Node& film = *filmBox->node;
    // The length of the x column is the world scale: a film 4 wide, scaled by 1.5, gives 3.
    return glm::length(film.ToWorld().x) * film.Size().x / 2;
}
