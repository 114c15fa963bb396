/*
 * Fills the card's bar over the placeholder time and reports Completed, or Skipped if the button
 * is pressed first.
 */
#include "meta/ads/AdPlaceholder.h"

#include "engine/scene/Templates.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(AdPlaceholder);

void AdPlaceholder::Show(Node* parent, AdKind kind, AdsService::Ended end) {
    auto* card = Templates::Instantiate<AdPlaceholder>("system/AdPlaceholder", parent);
    card->onEnd = std::move(end);
    // The back button may already be banned, so the earlier value is kept for End to put back.
    card->wasBackBanned = std::exchange(SystemUI::BanBackButton, true);
    card->rewardNote->SetActive(kind == AdKind::Rewarded);
    card->btnSkip->onClick.Add(card, [card] { card->End(AdResult::Skipped); });
    card->Start(card->Play());
}

Routine AdPlaceholder::Play() {
    co_await Animate(AdsService::kPlaceholderSeconds, [this](float t) { imgFill->fillAmount = t; });
    End(AdResult::Completed);
}

void AdPlaceholder::End(AdResult result) {
    // Restored before onEnd, so that a ban set by the callback, such as another card's, is not
    // overwritten.
    SystemUI::BanBackButton = wasBackBanned;
    onEnd(result);
    node->Destroy();
}
