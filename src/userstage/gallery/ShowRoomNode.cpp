/*
 * Fills a cell of the list from one stage, picks its single mark from likes and age, and turns a
 * click into a request for the ready popup through the thumbnail.
 */
#include "userstage/gallery/ShowRoomNode.h"

#include "data/Define.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(ShowRoomNode);

namespace {

constexpr int64_t kNewForMs = 48 * Define::hourToMs;
constexpr int kHotAboveLikes = 10;
constexpr int kGreatAboveLikes = 30;

}  // namespace

// Hot is tested first, so a new stage never shows Great: 35 likes give Hot at 10 hours and Great
// at 50. Both limits are exclusive, so 10 likes at 10 hours are still New.
ShowRoomNode::Mark ShowRoomNode::MarkOf(int likes, int64_t ageMs) {
    const bool isNew = ageMs < kNewForMs;
    if (isNew && likes > kHotAboveLikes) return Mark::Hot;
    if (likes > kGreatAboveLikes) return Mark::Great;
    return isNew ? Mark::New : Mark::None;
}

void ShowRoomNode::OnLoad() {
    Button::OnLoad();
    onClick.Add(this, [this] { thumbnail->OpenReadyPopup(false); });
}

void ShowRoomNode::SetUp(const std::shared_ptr<GalleryItem>& item) {
    const Mark mark = MarkOf(item->like, UserInfo::nowServerMs() - item->registDate);
    markHot->SetActive(mark == Mark::Hot);
    markGreat->SetActive(mark == Mark::Great);
    markNew->SetActive(mark == Mark::New);
    imgHighLight->SetActive(item->isPower);
    imgPlayCheck->SetActive(UserInfo::HaveStageRecord(item->uuid));

    txtTitle->SetText(item->name);
    txtLikeCount->SetText(std::to_string(item->like));
    txtSize->SetText(Format("{0} X {0}", item->size));
    txtDiffculty->SetDifficulty(item->difficulty);
    thumbnail->Show(item);
}
