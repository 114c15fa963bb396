// The skill tree: every collection as a group, of which a tap opens one at a time. Its host sets the three callbacks.
#pragma once

#include "yarn/skilltree/QFScroll.h"
#include "yarn/skilltree/QFSkillGroup.h"

class QFSkillScroll : public QFScroll {
public:
    QFSkillGroup::IndexCallback collectionEquipAction;
    QFSkillGroup::IndexCallback collectionDescAction;
    YarnItemUI::YarnCallback yarnInfoAction;

    void OnGroupButtonUp(int index);
    // Opens the selected group again, or else the first.
    void OpenBaseGroup();
    // Scrolls as little as brings the open group into view.
    void FixScrollView();
    Routine ScrollFix(float target);
    void RemoveAllPooling();

private:
    static constexpr int kNoGroup = -1;

    int Init() override;
    void SettingContents() override;
    void OnDisable() override { SetAnimating(false); }
    void ShowGroup(QFSkillGroup& view, int index);
    int OpenHeight(int index) const;
    void SetAnimating(bool animating);

    Child<QFSkillGroup> pfGroup{this, "pfGroup"};
    Child<YarnItemUI> yarnItem{this, "yarnItem"};
    std::vector<Ref<QFSkillGroup>> viewGroup;
    std::vector<Span> prevGroups;  // before the change that is being shown
    bool groupAnimate = false;
    int selectIndex = kNoGroup;
    int prevSelectIndex = kNoGroup;
};
