/*
 * Draws one collection and moves it between two layouts. SetGroup and ButtonSetting fill it and
 * can be called again for another collection, as cells are kept and reused. SetPos either places
 * the group at once or starts an animation, which ends by calling endAnimate.
 */
#include "yarn/skilltree/QFSkillGroup.h"

#include <cmath>

#include "engine/time/Time.h"
#include "state/yarn/PlayerYarns.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(QFSkillGroup);

namespace {
constexpr Vec2 kFirstCell{82, -60};
constexpr Vec2 kCellStep{94, -112};
constexpr float kAnimationSpeed = 4;
}  // namespace

void QFSkillGroup::OnLoad() {
    // The tap may lead back into SetGroup, which replaces btnCallBack while it runs, so a copy is
    // called, with a copy of the index.
    button->onClick.Add(this, [this] { Call(IndexCallback(btnCallBack), int{collectionIndex}); });
    btnEquip->onClick.Add(this, [this] { Call(UseEquip, collectionIndex); });
    btnDetail->onClick.Add(this, [this] { Call(detailCollection, collectionIndex); });
}

void QFSkillGroup::SetGroup(const CollectionData& collection, IndexCallback onTap, IndexCallback onEquip,
                            IndexCallback onDetail) {
    ShowCollection(collection);
    collectionIcon->material = groupBase->material = Material::GreyIf(!PlayerYarns::ContainsCollcetion(collection.id));
    YarnDisplay::SetAvailable(*btnEquip, CanEquip(collection.id));
    btnCallBack = std::move(onTap);
    UseEquip = std::move(onEquip);
    detailCollection = std::move(onDetail);
}

void QFSkillGroup::ButtonSetting(const YarnItemUI& yarnItem, const std::vector<int>& yarnIds,
                                 const YarnItemUI::YarnCallback& onYarn) {
    while (yarnItems.size() < yarnIds.size()) yarnItems.emplace_back(Clone(&yarnItem, pictureGroup));
    // Goes over the surplus cells too, to hide those left from a collection with more yarns.
    for (int i = 0; i < std::ssize(yarnItems); ++i) {
        YarnItemUI& cell = *yarnItems[i];
        cell.SetActive(i < std::ssize(yarnIds));
        if (!cell.ActiveSelf()) continue;
        // Cell 7 is in column 2 of row 1, at x 82 + 2 * 94 = 270 and y -60 - 112 = -172.
        cell.node->SetPosition(kFirstCell + kCellStep * Vec2(i % kYarnsPerRow, i / kYarnsPerRow));
        cell.SetupItem(yarnIds[i]);
        cell.SetupOnClickEvent(onYarn);
    }
}

void QFSkillGroup::DestroyButtons() {
    for (const Ref<YarnItemUI>& cell : std::exchange(yarnItems, {})) cell->node->Destroy();
}

void QFSkillGroup::ThrowButton(std::vector<Ref<YarnItemUI>>& cells) {
    std::ranges::move(std::exchange(yarnItems, {}), std::back_inserter(cells));
    GroupOpen(false);
}

void QFSkillGroup::GroupOpen(bool open) const {
    pictureGroup->alpha = open ? 1 : 0;
    pictureGroup->takesInput = open;
}

bool QFSkillGroup::SetPos(float pos, float height, float prevPos, float prevHeight) {
    heightAnimation.Cancel();
    // Nothing to animate: the alpha that GroupOpen set is kept, and endAnimate isn't called, which
    // the false result tells the caller.
    if (prevHeight == 0 || (prevPos == pos && prevHeight == height)) {
        SetAnimate(pos, height, pictureGroup->alpha);
        return false;
    }
    heightAnimation = Start(ChangeHeightAnimate(pos, height, prevPos, prevHeight));
    return true;
}

Routine QFSkillGroup::ChangeHeightAnimate(float pos, float height, float prevPos, float prevHeight) {
    // A shrinking group fades out and a growing one fades in. One that only moves stays at 0, as a
    // closed group does.
    const float startAlpha = height < prevHeight ? 1 : 0;
    const float endAlpha = height > prevHeight ? 1 : 0;
    // At speed 4 this takes about a quarter of a second. The loop ends short of the exact goal,
    // which is set after it.
    for (float t = 0; t < 1; t += Time::Delta() * kAnimationSpeed) {
        SetAnimate(std::lerp(prevPos, pos, t), std::lerp(prevHeight, height, t), std::lerp(startAlpha, endAlpha, t));
        co_await NextFrame();
    }
    SetAnimate(pos, height, endAlpha);
    GroupOpen(endAlpha == 1);
    Call(endAnimate);
}

void QFSkillGroup::SetAnimate(float posY, float height, float alpha) const {
    node->SetY(posY);
    node->SetHeight(height);
    pictureGroup->alpha = alpha;
}
