// What the picture tutorial and the picture preview share. They are built on demand, and ignore a close in their first
// half second, so that the tap that opened one cannot dismiss it unread.
#pragma once

#include "engine/widgets/Image.h"
#include "ui/PopupBase.h"

class PicturePopup : public PopupBase {
public:
    using PopupBase::Close;
    using PopupBase::Open;

    // Shows the sprite in "imgPreview", and takes its size from it.
    void Open(const Sprite& sprite);
    void AutoRect();

    // Always false: the popup is there until its animation has ended.
    bool Close(bool esc) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnOpen() override;

    Child<Node> content{this, "content"};

private:
    OptionalChild<Image> imgPreview{this, "imgPreview"};
    Vec2 leftTop{0};  // the margins around the content
    Vec2 rightBottom{0};
    double openTime = 0;
};
