/*
 * Shows a yarn from its table data and, if it is owned, from the player's own copy, and runs two
 * server actions on it. Open sets both pointers before SetupYarnInfo fills the page. Potions
 * chosen in expPanel drive a preview of the abilities, and then go through Pop_YarnLevelUp to
 * ApplyExp. Replies update the player's state first and the popup afterwards, if it still exists.
 */
#include "yarn/info/Pop_YarnInfo.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "yarn/YarnDisplay.h"
#include "yarn/info/Pop_YarnLevelUp.h"

REGISTER_COMPONENT(Pop_YarnInfo);

namespace {
constexpr float kFigureScale = 0.75f;
constexpr int kMainYarnSlot = 0;
// Lower than any level, so no next values are shown.
constexpr int kNoPreview = -1;
}  // namespace

void Pop_YarnInfo::OnLoad() {
    skillInfoBtn->onValueChanged.Add(this, [this](bool on) { ShowTab(on); });
    mainYarnBtn->onClick.Add(this, &Pop_YarnInfo::AskForMainYarn);
    applyExpBtn->onClick.Add(this, &Pop_YarnInfo::AskToApplyExp);
    // A preview means that potions have been chosen, so applying them becomes possible here;
    // DropChosenPotions takes that back.
    expPanel->onPreview.Add(this, [this](int level) {
        YarnDisplay::SetAvailable(*applyExpBtn, true);
        AbilityInfoUpdate(level);
    });
}

void Pop_YarnInfo::Open(int yarnId, Action onClosing, bool disableBtn) {
    const YarnData* data = DataMgr::GetYarnData(yarnId);
    // An unknown id leaves the popup's former contents and callback untouched.
    if (!data) return;
    yarnData = data;
    userYarnData = UserInfo::TryGetUserYarn(yarnId);
    closeCallback = std::move(onClosing);

    SetupYarnInfo();
    mainYarnBtn->SetActive(!disableBtn);
    skillInfoBtn->SetIsOn(true);
    PopupBase::Open();
}

void Pop_YarnInfo::OnClosing() {
    yarnLevelupPs->StopAndClear();
    expApplyPs->StopAndClear();
    yarnPivot->DestroyChildren();
    // Cleared as it is taken, so that one opening reports its closing once.
    Call(std::exchange(closeCallback, nullptr));
}

void Pop_YarnInfo::SetupYarnInfo() {
    YarnDisplay::PlaceFigure(yarnData->id, yarnPivot, kFigureScale);
    yarnName->SetText(TKUtility::YarnFullName(yarnData->id));
    yarnDesc->SetText(DataMgr::GetString(Format("_yarn_desc_{0}", yarnData->id)));
    yarnRateIcon->SetSprite(YarnDisplay::RateStars(yarnData->rate));
    yarnTypeIcon->SetSprite(IconMgr::GetKindsColorIcon(yarnData->kinds));
    favorabilityTab->SetupFavorabilityContent(yarnData->id, userYarnData.get());
    DropChosenPotions();
    RefreshMainYarn();
}

// Brings panel, button and ability rows back to the unpreviewed state together; resetting one
// alone would leave the others showing a stale choice.
void Pop_YarnInfo::DropChosenPotions() {
    expPanel->ResetExp(*yarnData, userYarnData);
    YarnDisplay::SetAvailable(*applyExpBtn, false);
    AbilityInfoUpdate(kNoPreview);
}

void Pop_YarnInfo::AbilityInfoUpdate(int targetLevel) const {
    // A yarn that isn't owned is shown as it would be at level 1.
    const int level = userYarnData ? userYarnData->level : 1;
    for (int slot = 0; slot < abilitySlots.size(); ++slot) {
        const auto abilityAt = [&](int atLevel) -> const AbilityData* {
            // Slots beyond the yarn's abilities are shown empty.
            if (slot >= std::ssize(yarnData->abilityID)) return nullptr;
            // Levels start at 1 and the list at 0: level 3 reads entry 2, and a preview of level 5
            // reads entry 4.
            return DataMgr::GetAbilityData(yarnData->abilityID[slot].at(atLevel - 1));
        };
        abilitySlots[slot]->Show(abilityAt(level), targetLevel > level ? abilityAt(targetLevel) : nullptr);
    }
}

void Pop_YarnInfo::RefreshMainYarn() const {
    const int id = yarnData->id;
    // The present main yarn and one that stands in a trailer can't be chosen.
    const bool isBusy = id == UserInfo::delegateYarn.id() || UserInfo::userTrailerSystemData.IsPlaceYarn(id);
    YarnDisplay::SetAvailable(*mainYarnBtn, userYarnData && !isBusy);
}

void Pop_YarnInfo::ShowTab(bool skills) const {
    skillInfoTab->SetActive(skills);
    favorabilityTab->SetActive(!skills);
}

// Asks first, because the change resets the former main yarn's wait for its item.
void Pop_YarnInfo::AskForMainYarn() {
    SystemUI::Confirm(DataMgr::GetString("_delegate_yarn_msg",
                                         "대표 얀을 변경하시면 이전 얀의 아이템 생성 대기시간은 초기화 됩니다."),
                      WhileAlive(this, [this] { InstallMainYarn(); }));
}

// Needs an owned yarn, as the reply handler dereferences it; RefreshMainYarn makes the button
// unavailable otherwise.
void Pop_YarnInfo::InstallMainYarn() {
    Request(NWMgr::senderM->InstallSkill(yarnData->id, kMainYarnSlot))
        .Then([self = Ref(this), yarn = userYarnData](const OneMessage& reply) {
            UserInfo::EquipMainYarn(*yarn, reply.installskill().installtime());
            if (reply.installskill().isupdatefavorability()) {
                UserInfo::userFavorabilityData.SetMainYarnFavorabilityCount(0);
            }
            if (!self) return;
            SystemUI::ShowToast(DataMgr::GetString("_main_yarn_selected"));
            Navigation::Current().ShowMainYarnOnMap(yarn->ID());
            Call(self->changeYarnCallback);
            // Comes after EquipMainYarn, so the button now finds this yarn busy.
            self->RefreshMainYarn();
        });
}

void Pop_YarnInfo::AskToApplyExp() {
    Pop_YarnLevelUp::Create(WhileAlive(this, [this](Pop_YarnLevelUp* popup) {
        if (!popup) return;
        // The price depends on the experience the yarn has before the potions, so it is worked out
        // before anything is applied.
        const int price = YarnGrowth::ExpPrice(yarnData->rate, userYarnData->totalExp, expPanel->ChosenExp());
        popup->Open(yarnData->id, expPanel->ChosenPotions(), price, WhileAlive(this, [this] { ApplyExp(); }),
                    WhileAlive(this, [this] { DropChosenPotions(); }));
    }));
}

void Pop_YarnInfo::ApplyExp() {
    Request(NWMgr::senderM->YarnExpApply(yarnData->id, expPanel->ChosenPotions()))
        .Then([self = Ref(this), yarn = userYarnData, exp = expPanel->ChosenExp()](const OneMessage& reply) {
            // Must be read before AddExp, or a rise in level would go unnoticed.
            const int formerLevel = yarn->level;
            yarn->AddExp(exp);
            // The main yarn's abilities also count outside this popup, so they are recomputed from
            // its new level.
            if (yarn->ID() == UserInfo::delegateYarn.id()) UserInfo::AbilityUpdate();
            UserInfo::AddItems(reply.yarnexpapply().useitem());
            if (self) self->OnExpApplied(yarn->level > formerLevel);
        });
}

void Pop_YarnInfo::OnExpApplied(bool levelRose) {
    Call(applyExpCallback);
    // The page below is told even when the popup has closed; the redraw and effects are for an
    // open one.
    if (!IsOpen()) return;
    // Also clears the potions just spent from the panel.
    SetupYarnInfo();
    expApplyPs->Play();
    if (!levelRose) return;
    yarnLevelupPs->Play();
    SoundMgr::Play("levelUp");
}
