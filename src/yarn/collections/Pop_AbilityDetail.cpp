/*
 * Compares a collection's ability at the player's level with the next one and buys the upgrade.
 * Open stores the id, from which RefreshInfo looks up the rest in UserInfo and the tables.
 * CollectionUpgrade checks both costs, allows one request at a time, and books the payment and the
 * new level when the reply comes; OnUpgraded then redraws the popup and tells its listener.
 */
#include "yarn/collections/Pop_AbilityDetail.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "yarn/YarnDisplay.h"
#include "yarn/collections/CollectionCard.h"

REGISTER_COMPONENT(Pop_AbilityDetail);

namespace {
// Each row of prices pays for one step up, so four rows would make level 5 the top.
constexpr int kTopLevel = Define::collectionUpgradePrice.size() + 1;
constexpr const char* kNothing = "-";
constexpr const char* kNextValueColor = "FFE800";
constexpr float kTextLiftAbovePrice = 16;
}  // namespace

void Pop_AbilityDetail::OnLoad() {
    upgradeBtn->onClick.Add(this, &Pop_AbilityDetail::CollectionUpgrade);
}

void Pop_AbilityDetail::Open(int id) {
    collectionId = id;
    collectionName->SetText(YarnDisplay::CollectionName(id));
    RefreshInfo();
    PopupBase::Open();
}

int Pop_AbilityDetail::Level() const {
    const auto owned = UserInfo::TryGetUserCollection(collectionId);
    return owned ? owned->Level : 0;
}

void Pop_AbilityDetail::RefreshInfo() const {
    const auto owned = UserInfo::TryGetUserCollection(collectionId);
    collectionSprite->SetSprite(IconMgr::GetCollectionIcon(owned ? collectionId : YarnDisplay::kNoCollection));
    collectionSprite->material = Material::GreyIf(!owned);
    const CollectionData* data = DataMgr::GetCollectionData(collectionId);
    const AbilityData* ability = data ? CollectionCard::AbilityOf(*data) : nullptr;
    if (!ability) return;

    const int level = Level();
    // A collection that is not owned counts as level 0: the current side shows dashes, and the
    // next side shows level 1 with the first ability.
    const AbilityData* next = owned ? owned->GetNextAbility() : ability;
    collectionAbilityDesc->SetText(DataMgr::GetCollectionAbilityDesc(*ability));
    curAbilityLevel->SetText(owned ? YarnDisplay::Level(level) : kNothing);
    curAbilityDesc->SetText(owned ? DataMgr::GetAbilityDetail(ability) : kNothing);
    nextAbilityLevel->SetText(next ? YarnDisplay::Level(level + 1) : kNothing);
    nextAbilityDesc->SetText(next ? DataMgr::GetAbilityDetail(next, kNextValueColor) : kNothing);
    ShowPrice(level);
    YarnDisplay::SetAvailable(*upgradeBtn, owned && next && owned->CanLevelUp());
}

void Pop_AbilityDetail::ShowPrice(int level) const {
    // Prices exist from level 1, in row 0, up to kTopLevel - 1. At level 0 and at the top the loop
    // below must not run, as at(level - 1) would be out of range.
    const bool hasPrice = level > 0 && level < kTopLevel;
    upgradeBtnText->SetText(DataMgr::GetString(level < kTopLevel ? "_btn_upgrade" : "_max_level_limit"));
    upgradeBtnText->node->SetY(hasPrice ? kTextLiftAbovePrice : 0);
    costLabel->SetActive(hasPrice);
    for (int i = 0; hasPrice && i < prices.size(); ++i) {
        const auto& [itemId, count] = Define::collectionUpgradePrice.at(level - 1).at(i);
        priceIcons[i]->SetSprite(IconMgr::GetIcon(itemId));
        prices[i]->SetText(FormatValue(count, "#,0"));
    }
}

void Pop_AbilityDetail::CollectionUpgrade() {
    // The request runs in the background, so without this a second tap could send another before
    // the reply.
    if (isUpgrading) return;
    const auto& [vorava, fuzzets] = Define::collectionUpgradePrice.at(Level() - 1);
    if (!UserInfo::CheckHavePoint(vorava.key, vorava.value, false)) {
        return SystemUI::ShowToast(DataMgr::GetString("_info_lackVorava", "보라바가 부족합니다."));
    }
    if (UserInfo::GetRealPoint(fuzzets.key) < fuzzets.value) {
        return SystemUI::ShowToast(DataMgr::GetString("_info_lackRedFuzzet", "빨간 털실이 부족합니다."));
    }

    isUpgrading = true;
    Request(NWMgr::senderM->CollectionUpgrade(collectionId))
        .InBackground()
        .OnFailure(WhileAlive(this,
                              [this](ResultCode) {
                                  isUpgrading = false;
                                  Request::ShowError();
                              }))
        .Then([self = Ref(this), owned = UserInfo::TryGetUserCollection(collectionId)](const OneMessage& reply) {
            for (const ItemContent& paid : reply.collectionupgrade().item()) {
                // The amounts in the reply are negated: 30 paid is added as -30.
                UserInfo::AddItem(MakeItem(paid.id(), -paid.number()));
            }
            // This is the collection captured when the request was sent, because the popup may
            // show another one by now.
            owned->LevelUp();
            UserInfo::AbilityUpdate();
            if (self) self->OnUpgraded();
        });
}

void Pop_AbilityDetail::OnUpgraded() {
    isUpgrading = false;
    RefreshInfo();
    // The listener hears of the upgrade even when the popup has closed meanwhile; the effects
    // below are for an open one.
    Call(upgradeCallback);
    if (!IsOpen()) return;
    collectionLevelUpPs->Play();
    SoundMgr::Play("levelUp");
}
