/*
 * Sizes a popup around its picture and holds back early closes. OnOpen stores the time that Close
 * compares with, so an override has to call it.
 */
#include "ui/popups/PicturePopup.h"

#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/widgets/layout/Layout.h"

namespace {
constexpr float kPictureScale = 0.7f;
constexpr float kMinWidth = 240;
constexpr double kGuardSeconds = 0.5;
}  // namespace

void PicturePopup::Configure(Attributes& attributes) {
    isInstancePopup = true;
    PopupBase::Configure(attributes);
    attributes.Read("leftTop", leftTop);
    attributes.Read("rightBottom", rightBottom);
}

void PicturePopup::Open(const Sprite& sprite) {
    Open();
    imgPreview->SetSprite(sprite);
    imgPreview->node->SetSize(sprite.Size() * kPictureScale);
    AutoRect();
}

void PicturePopup::AutoRect() {
    // Waits a frame, then rebuilds the layout so that the size read is current.
    Timers::NextFrame(this, [this] {
        Layout::RebuildNow(content);
        const Vec2 size = content->Size() + leftTop + rightBottom;
        node->SetSize({std::max(kMinWidth, size.x), size.y});
        // Uneven margins shift the content by half their difference: 30 left and 10 right move it
        // 10 to the right.
        content->SetPosition(Vec2(leftTop.x - rightBottom.x, rightBottom.y - leftTop.y) / 2.f);
    });
}

bool PicturePopup::Close(bool esc) {
    if (Time::Now() - openTime >= kGuardSeconds) Close_Bubble(esc);
    return false;
}

void PicturePopup::OnOpen() {
    openTime = Time::Now();
}
