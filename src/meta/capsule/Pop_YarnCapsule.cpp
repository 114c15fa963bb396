/*
 * Loads and shakes a capsule as the popup opens, and turns an attempt to close it early into a
 * skip.
 */
#include "meta/capsule/Pop_YarnCapsule.h"

REGISTER_COMPONENT(Pop_YarnCapsule);

void Pop_YarnCapsule::OnLoad() {
    btnBG->onClick.Add(this, [this] { Close(false); });
    capsule->onRevealed.Add(this, [this] { capsule->PlaySound("capsuleOpen"); });
}

void Pop_YarnCapsule::Open(const ItemContent& yarnitem) {
    PopupBase::Open();
    capsule->Load(yarnitem.id());
    capsule->Shake(true);
}

bool Pop_YarnCapsule::Close(bool esc) {
    // The first tap during the opening reveals the yarn and returns false; the next one closes the
    // popup.
    if (!IsOpen() || !capsule->IsOpening()) return PopupBase::Close(esc);
    capsule->SkipOpening();
    return false;
}
