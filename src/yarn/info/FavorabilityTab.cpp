/*
 * Fills the gauge and two lists of unlockable contents from one favorability value. Both lists
 * share the same level boundaries, so a level opens a row in each, as far as the yarn has one.
 */
#include "yarn/info/FavorabilityTab.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "state/yarn/UserYarnData.h"

REGISTER_COMPONENT(FavorabilityTab);

namespace {

void ShowUnlocks(const char* key, const Children<UI_Node_Favorability_Info>& rows, Label& countText, int available,
                 int unlocked) {
    const std::string name = DataMgr::GetString(key);
    for (int i = 0; i < rows.size(); ++i) {
        // Row i pairs with boundary i, so there must not be more rows than boundaries.
        rows[i]->Setup(Format("{0} {1}", name, i + 1), Define::favorabilityLvBoundary.at(i));
        rows[i]->SetActiveAndUnLock(i < available, i < unlocked);
    }
    // The level may exceed what the yarn has: with 4 unlocked but 2 available, this reads 2/2.
    countText.SetText(Format("{0} {1}/{2}", name, std::min(unlocked, available), available));
}

}  // namespace

void FavorabilityTab::SetupFavorabilityContent(int yarnId, const UserYarnData* yarn) const {
    const int favorability = yarn ? yarn->favorability : 0;
    pieceFillGauge->GaugeUpdate(favorability, Define::favorabilityLvBoundary);
    currentFavorabilityText->SetText(std::to_string(favorability));
    maxFavorabilityText->SetText(Format("/{0}", Define::Max_Favorability));

    // Levels count from 0, so an owned yarn at level 0 has its first row open, and one that isn't
    // owned has none.
    const int unlocked = yarn ? yarn->FavorabilityLv() + 1 : 0;
    ShowUnlocks("_dialogue", dialogueNodes, *dialogueCountText, TKUtility::GetYarnDialogueNum(yarnId), unlocked);
    ShowUnlocks("_emoticon", emoticonNodes, *emoticonCountText, TKUtility::GetYarnEmoticonNum(yarnId), unlocked);
}
