/*
 * Shows the outcome of a stage, with the medals pinned one after another, and the rewards of the
 * reply. Both forms of Open go through Show, which fills the rows first, because the medals depend
 * on which rows are visible. A reward box is kept in boxContent until the player confirms; it is
 * then opened in the reward popup, whose end leads on to the usual handling of the button. Closing
 * gives up the shared preview picture and a box that was not opened.
 */
#include "stageflow/popups/Pop_SingleResult.h"

#include "board/GamePlayInfo.h"
#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "engine/animation/Rig.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "meta/reward/Pop_Reward.h"
#include "stageflow/AdPacing.h"
#include "stageflow/StageLabels.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_SingleResult);

namespace {

constexpr std::array kMedalOrder{0, 2, 1};  // left, right, and the middle one last
constexpr float kSecondsBetweenMedals = 0.25f;
constexpr int kDoubledBoxOffset = 10;
constexpr Vec2 kBoxPlace{0, -15};

}  // namespace

void Pop_SingleResult::Configure(Attributes& attributes) {
    ResultPopup::Configure(attributes);
    ReadSprite(attributes, "medalOn", medalOn);
    ReadSprite(attributes, "medalOff", medalOff);
    attributes.Read("barOn", barOn);
    attributes.Read("barOff", barOff);
}

void Pop_SingleResult::Open(const StageOutcome& outcome, const OneMessage::StageClear* reply, bool adReward,
                            AnswerCallback answer) {
    const int stage = UserInfo::stageTotalIdx();
    Show(outcome, reply, adReward);
    // Built-in and custom stages keep separate play counts for the ads, and here the stage must
    // also count for them.
    if (AdPacing::CountsForAds()) ShowAdIfDue(UserInfo::PlayGameCnt);
    txtStageName->SetText(Format("[{0}] {1}", StageLabels::Number(stage), DataMgr::GetStageName(stage)));
    Answer = std::move(answer);
}

void Pop_SingleResult::Open(const StageOutcome& outcome, const OneMessage::CustomStageClear* reply, bool adReward,
                            AnswerCallback answer) {
    Show(outcome, reply, adReward);
    ShowAdIfDue(UserInfo::CustomPlayGameCnt);
    txtStageName->SetText(UserInfo::GalleryItem_ ? UserInfo::GalleryItem_->name : "");
    Answer = std::move(answer);
}

// A template because the two reply types are unrelated here but both offer getexp() and item().
template <class Reply>
void Pop_SingleResult::Show(const StageOutcome& outcome, const Reply* reply, bool adReward) {
    Open_Bubble();
    imgPicture->SetSprite(StagePreview::GetPreview(GamePlayInfo::FrameData(), UserInfo::stageTotalIdx()));
    ShowRows(outcome);
    ShowMedals(outcome);
    ShowVerdict(reply != nullptr);
    // Without a reply the goals and medals above are still shown, but there are no rewards to
    // read.
    if (!reply) return;
    ShowRewards(reply->getexp(), reply->item());
    if (adReward) SetDoubleReward();
}

void Pop_SingleResult::ShowRows(const StageOutcome& outcome) {
    // Special and line stages show their play time in place of the goal rows, the combo and the
    // medals.
    const bool untimed = UserInfo::isSpecialMap() || UserInfo::isLineMap();
    for (Image* row : bars) row->SetActive(!untimed);
    objMaxCombo->SetActive(!untimed);
    medalSummary->SetActive(!untimed);
    playTime->SetActive(untimed);

    txtPlayTime->SetText(DataMgr::GetMilliSecondToTimeString(static_cast<double>(outcome.playTime)));
    txtMaxCombo->SetText(Format("{0} COMBO", outcome.maxCombo));
    ShowGoals(outcome);
}

void Pop_SingleResult::ShowMedals(const StageOutcome& outcome) {
    const std::array earned{outcome.TimeMedal(), outcome.CoinMedal(), outcome.ScoreMedal()};
    for (int i = 0; i < std::ssize(earned); ++i) {
        icMedals[i]->SetSprite(earned[i] ? medalOn : medalOff);
        medalChecks[i]->SetActive(earned[i]);
        bars[i]->color = earned[i] ? barOn : barOff;
    }
    // All off first, since the popup may still show the medals of an earlier result.
    for (Node* medal : objMedals) medal->SetActive(false);
    // ShowRows has already set medalSummary, so stages without medals neither pin them nor play
    // their sound.
    if (medalSummary->ActiveSelf()) Start(PinMedals(outcome.MedalCount()));
}

// A count of 2 lights node 0 and, a quarter of a second later, node 2, while the middle one stays
// dark. The count must not exceed the size of kMedalOrder, or at() throws.
Routine Pop_SingleResult::PinMedals(int count) {
    for (int i = 0; i < count; ++i) {
        objMedals[kMedalOrder.at(i)]->SetActive(true);
        SoundMgr::Play("medalGet");
        co_await Seconds(kSecondsBetweenMedals);
    }
}

// Whatever is neither vorava, a gift nor the furniture box count is taken for a reward box. A new
// kind of item therefore needs its own branch here.
void Pop_SingleResult::ShowRewards(int passPoint, const Repeated<ItemContent>& items) {
    int vorava = 0;
    for (const ItemContent& item : items) {
        if (item.id() == ItemID::Vorava) {
            vorava = item.number();
        } else if (IsGift(item.id())) {
            if (item.number() > 0) AddGift(item);
        } else if (item.id() != ItemID::FurnitureBoxCount) {
            ShowBox(item);
        }
    }
    ShowCounters(passPoint, vorava);
}

// There is room for one box: a further one replaces both the picture and the stored content.
void Pop_SingleResult::ShowBox(const ItemContent& box) {
    boxContent = box;
    boxPos->DestroyChildren();
    // Doubled boxes share the pictures of the plain ones, 10 ids below: BoxBronz + 12 is drawn as
    // BoxBronz + 2. boxContent keeps the id that was sent, so the reward popup still gets the real
    // box.
    const bool doubled = box.id() >= ItemID::BoxBronz + kDoubledBoxOffset;
    if (Rig* boxAnimation = IconMgr::GetSkeleton(doubled ? box.id() - kDoubledBoxOffset : box.id(), boxPos)) {
        boxAnimation->node->SetLocalPosition(kBoxPlace);
        boxAnimation->PlayThenLoop(Define::box_ani_start, Define::box_ani_loop);
    }
}

void Pop_SingleResult::OnButtonOk() {
    if (!boxContent) return ResultPopup::OnButtonOk();
    boxPos->DestroyChildren();
    // The exchange empties boxContent before the reward popup opens, so the same box cannot be
    // opened twice. The base class's handler waits until that popup is done.
    UIMgr::Instance->reward->Open(*std::exchange(boxContent, std::nullopt), false, false,
                                  WhileAlive(this, [this] { ResultPopup::OnButtonOk(); }));
}

void Pop_SingleResult::OnClosing() {
    boxContent.reset();
    boxPos->DestroyChildren();
    // The image lets go of the preview before it is disposed of, so that it never points to a
    // released picture.
    imgPicture->SetSprite(Sprite());
    StagePreview::Dispose_Preview();
}
