/*
 * Pages through a row of banners. The scroll rect's `currentIndex` says which page is current: an
 * arrow changes it and starts a slide, a drag leaves it to the scroll rect, and ShowPage then
 * brings the arrows and dots into line.
 */
#include "meta/notices/BannerStrip.h"

REGISTER_COMPONENT(BannerStrip);

namespace {

constexpr float kSlideSpeed = 2000;  // units a second

}  // namespace

void BannerStrip::OnLoad() {
    btn_left->onClick.Add(this, [this] { Turn(-1); });
    btn_right->onClick.Add(this, [this] { Turn(1); });
    // A drag takes over from a slide still under way; otherwise both would move the content.
    sr_content->onBeginDrag.Add(this, [this] { sliding.Cancel(); });
    sr_content->onEndDragCallback = [this](SnapScrollRect*) { ShowPage(); };
}

void BannerStrip::Fill(const std::vector<ShownBanner>& banners) {
    prefab_banner->AddCopies(banners);
    for (size_t page = 0; page < banners.size(); ++page) {
        sprite_naivgators.emplace_back(Clone(prefab_naivgator.Get()))->SetActive(true);
    }
    btn_left->SetActive(banners.size() > 1);
    btn_right->SetActive(banners.size() > 1);
    emptyNote->SetActive(banners.empty());
    ShowPage();
}

void BannerStrip::Turn(int pages) {
    sr_content->SnapForceStop();
    // Has to change before Slide starts, which takes its target from it. ShowPage disables the
    // arrow at either end, which keeps the index in range.
    sr_content->currentIndex += pages;
    ShowPage();
    sliding.Cancel();
    sliding = Start(Slide());
}

Routine BannerStrip::Slide() {
    const float from = sr_content->Content()->Position().x;
    // With banners 600 wide, page 2 lies at x = -1200; sliding there from page 1 takes 600 / 2000
    // = 0.3 seconds.
    const float to = -prefab_banner->node->Size().x * sr_content->currentIndex;
    return Animate(std::abs(to - from) / kSlideSpeed, [=, this](float progress) {
        // Repeated at each step so that the scroll rect's own movement does not work against the
        // slide.
        sr_content->StopMovement();
        sr_content->Content()->SetX(Lerp(from, to, progress));
    });
}

void BannerStrip::ShowPage() {
    const int index = sr_content->currentIndex;
    const int cnt = static_cast<int>(sprite_naivgators.size());
    btn_left->SetInteractable(index > 0);
    // `cnt` is signed, so without banners this compares 0 with -1 and the arrow stays disabled.
    btn_right->SetInteractable(index < cnt - 1);
    for (int page = 0; page < cnt; ++page) sprite_naivgators[page]->SetIsOn(page == index);
}
