/*
 * Shows the place and the earnings, then leads through one or two steps. With a box, the first OK
 * opens the reward popup, whose end leads to Answer; without one, OK answers at once. isBoxOpen
 * and boxContent hold that state between presses, and Answer closes the popup and runs the
 * caller's callback.
 */
#include "stageflow/battle/results/Pop_P20Result.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/animation/Rig.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "meta/reward/Pop_Reward.h"
#include "stageflow/battle/SurvivalRules.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_P20Result);

namespace {

constexpr Color kPodiumTint{0.686f, 0.156f, 0.109f, 1};
constexpr Color kPlainTint{0.556f, 0.348f, 0.196f, 1};

}  // namespace

void Pop_P20Result::OnLoad() {
    btnOk->onClick.Add(this, &Pop_P20Result::OnButtonOk);
}

void Pop_P20Result::Open(int exp, const Repeated<ItemContent>& itemContents, Action onAnswer) {
    Open_Bubble();
    SoundMgr::Play("popupClose");
    // The popup is used again, so the last opening's state goes first; the loop below sets
    // boxContent only if it finds an item for it.
    isBoxOpen = false;
    boxContent.reset();
    OnAnswer = std::move(onAnswer);
    ShowPlace();

    txtPassPoint->SetText(std::to_string(exp));
    txtVorava->SetText("0");
    for (const ItemContent& item : itemContents) {
        if (item.id() == ItemID::Vorava) {
            txtVorava->SetText(FormatValue(item.number(), "#,0"));
        } else if (item.id() != ItemID::FurnitureBoxCount) {
            boxContent = item;
        }
    }
    boxGround->SetActive(boxContent.has_value());
    emptyGround->SetActive(!boxContent);
    imgPrize->SetActive(false);
    if (boxContent) ShowBox(*boxContent);
}

void Pop_P20Result::ShowPlace() {
    const int rank = GamePlayInfo::MyPlayerInfo->rank;
    const bool isFinal = GamePlayInfo::Round == SurvivalRules::kLastRound;
    // Medals belong to the last round only. With three of them, ranks 1 to 3 stand on the podium
    // and rank 4 gets the text instead.
    const bool onPodium = isFinal && rank >= 1 && rank <= medals.size();

    for (int index = 0; index < medals.size(); ++index) medals[index]->SetActive(onPodium && rank == index + 1);
    colorGround->color = onPodium ? kPodiumTint : kPlainTint;
    txtResult->SetActive(!onPodium);
    // The last round shows the final place; an earlier one shows its number counted from 1, so
    // Round 0 reads as 1.
    txtResult->SetText(isFinal ? Format("<size=42>{0}{1}</size>", rank, DataMgr::GetString("_continue_place"))
                               : Format("<size=42>{0}</size>\r\n{1}",
                                        Format(DataMgr::GetString("_versus_round_bar"), GamePlayInfo::Round + 1),
                                        DataMgr::GetString("_continue_leavingout")));
    for (Particles* effect : resultEffects) effect->Play();
}

void Pop_P20Result::ShowBox(const ItemContent& box) {
    // The rig becomes a child of boxGround, which OnClosing empties. An item without a rig shows
    // its icon instead.
    if (Rig* rig = IconMgr::GetSkeleton(box.id(), boxGround)) return rig->PlayThenLoop("01_start", "02_loop");
    imgPrize->SetSprite(IconMgr::GetIcon(box.id()));
    imgPrize->SetActive(true);
}

void Pop_P20Result::OnButtonOk() {
    // The first press with a box goes on to open it; a further press finds the flag set and
    // answers.
    if (std::exchange(isBoxOpen, true) || !boxContent) return Answer();
    boxGround->SetActive(false);
    for (Particles* effect : resultEffects) effect->Stop();
    UIMgr::Instance->reward->Open(*boxContent, false, false, WhileAlive(this, [this] { Answer(); }));
}

bool Pop_P20Result::Close(bool esc) {
    if (!esc) return PopupBase::Close(false);
    OnButtonOk();
    // True if OK has closed the popup, false while it stays open behind the reward.
    return !IsOpen();
}

void Pop_P20Result::Answer() {
    Close();
    // The callback is taken out before it runs, so it runs once, and one set by reopening this
    // popup from inside it is kept.
    Call(std::exchange(OnAnswer, nullptr));
}
