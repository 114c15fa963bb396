// Presents a yarn that the player has just been given: a capsule shakes and opens on it. It grants nothing.
#pragma once

#include "meta/capsule/CapsuleShow.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

class Pop_YarnCapsule : public PopupBase {
public:
    void Open(const ItemContent& yarnitem);

    // While a capsule is still opening, this only skips the shaking.
    bool Close(bool esc) override;
    using PopupBase::Close;

private:
    void OnLoad() override;

    Child<Button> btnBG{this, "btnBG"};
    Child<CapsuleShow> capsule{this, "capsule"};
};
