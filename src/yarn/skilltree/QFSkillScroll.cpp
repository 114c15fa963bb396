/*
 * Lays out the collections and lends a small pool of views to those in sight. A tap changes the
 * heights in `groups`, while prevGroups keeps the layout before it; SettingContents gives both to
 * each view, which animates the difference. Taps and scrolling are locked until a view reports its
 * end.
 */
#include "yarn/skilltree/QFSkillScroll.h"

#include <cmath>

#include "data/DataMgr.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(QFSkillScroll);

namespace {
constexpr int kGroupHeight = 85;
constexpr int kGroupSpace = 22;
constexpr int kButtonHeight = 47;
constexpr int kPictureMargin = 8;
constexpr float kScrollFixSpeed = 5;
}  // namespace

int QFSkillScroll::Init() {
    groups.clear();
    for (int i = 0; i < std::ssize(DataMgr::collectionData); ++i) {
        // Tops lie at 22, 129, 236 and so on, 107 apart.
        groups.push_back({kGroupSpace + i * (kGroupHeight + kGroupSpace), kGroupHeight});
    }
    // With both layouts equal, the first showing places the views without animation.
    prevGroups = groups;
    return groups.empty() ? kGroupSpace : groups.back().Bottom();
}

void QFSkillScroll::SettingContents() {
    while (std::ssize(viewGroup) < endIndex - beginIndex) {
        viewGroup.emplace_back(Clone(pfGroup.Get()))->endAnimate = [this] { SetAnimating(false); };
    }
    bool animating = false;
    for (int k = 0; k < std::ssize(viewGroup); ++k) {
        QFSkillGroup& view = *viewGroup[k];
        // A view belongs to a place in the window, not to a collection, so scrolling gives it
        // another one. Views past the last group are hidden.
        const int index = beginIndex + k;
        view.SetActive(index < std::ssize(groups));
        if (!view.ActiveSelf()) continue;
        ShowGroup(view, index);
        const Span& now = groups[index];
        const Span& before = prevGroups[index];
        // `|=` has SetPos run for every view, even once one is animating. Tops count downward, so
        // they are negated for the node.
        animating |= view.SetPos(static_cast<float>(-now.top), static_cast<float>(now.height),
                                 static_cast<float>(-before.top), static_cast<float>(before.height));
    }
    SetAnimating(animating);
}

void QFSkillScroll::ShowGroup(QFSkillGroup& view, int index) {
    const CollectionData& collection = DataMgr::collectionData.at(index);
    view.collectionIndex = index;
    view.SetGroup(
        collection, [this](int tapped) { OnGroupButtonUp(tapped); }, collectionEquipAction, collectionDescAction);
    // A group that closes keeps its yarns while it shrinks.
    const bool isOpen = index == selectIndex || index == prevSelectIndex;
    if (isOpen) view.ButtonSetting(*yarnItem, collection.needYarns, yarnInfoAction);
    view.GroupOpen(isOpen);
}

int QFSkillScroll::OpenHeight(int index) const {
    const int yarns = static_cast<int>(DataMgr::collectionData.at(index).needYarns.size());
    // Rounds up: 6 yarns take 2 rows, and the height is 85 + 47 + 8 * 4 = 164 plus two pictures.
    const int rows = (yarns + QFSkillGroup::kYarnsPerRow - 1) / QFSkillGroup::kYarnsPerRow;
    const int pictureHeight = static_cast<int>(yarnItem->node->Size().y);
    return kGroupHeight + kButtonHeight + kPictureMargin * (rows + 2) + rows * pictureHeight;
}

void QFSkillScroll::OnGroupButtonUp(int index) {
    if (groupAnimate) return;
    prevGroups = groups;
    // A tap on the open group closes it.
    selectIndex = index == prevSelectIndex ? kNoGroup : index;
    if (prevSelectIndex != kNoGroup) ChangeContentHeight(prevSelectIndex, kGroupHeight, false);
    // The reset shows the layout once both heights are final, even if the same groups are in view.
    ChangeContentHeight(index, index == selectIndex ? OpenHeight(index) : kGroupHeight, true);
    // Only now, since ShowGroup needs the former index to keep the closing group filled.
    prevSelectIndex = selectIndex;
    // Later redraws by scrolling then find no difference, and don't replay the animation.
    prevGroups = groups;
}

void QFSkillScroll::OpenBaseGroup() {
    groupAnimate = false;
    // Without this the tap below would count as a second one and close the group.
    prevSelectIndex = kNoGroup;
    OnGroupButtonUp(std::max(selectIndex, 0));
}

void QFSkillScroll::SetAnimating(bool animating) {
    groupAnimate = animating;
    if (scrollRect) scrollRect->SetEnabled(!animating);
}

void QFSkillScroll::FixScrollView() {
    if (selectIndex == kNoGroup) return;
    const Span& open = groups[selectIndex];
    const float lowest = static_cast<float>(open.Bottom()) - node->Parent()->Size().y;
    // With top 129, bottom 400 and a view of 300, an offset of 0 becomes 100 and one of 200
    // becomes 129. For a group taller than the view, the bottom edge wins.
    node->SetPosition({0, std::max(std::min(Offset(), static_cast<float>(open.top)), lowest)});
}

Routine QFSkillScroll::ScrollFix(float target) {
    const float start = Offset();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += Time::Delta() * kScrollFixSpeed;
        node->SetY(std::lerp(start, target, std::min(progress, 1.f)));
    }
}

void QFSkillScroll::RemoveAllPooling() {
    for (const Ref<QFSkillGroup>& view : std::exchange(viewGroup, {})) {
        view->DestroyButtons();
        view->node->Destroy();
    }
}
