/*
 * Draws a yarn cell in steps that subclasses extend: Setup for what depends on the table alone,
 * then EnableSetup or DisableSetup, depending on whether the player owns the yarn. A click hands
 * the cell's current id to the callback.
 */
#include "yarn/cells/YarnItemUI.h"

#include "data/DataMgr.h"
#include "state/yarn/PlayerYarns.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(YarnItemUI);

void YarnItemUI::OnLoad() {
    onClickBtn->onClick.Add(this, &YarnItemUI::OnClick);
}

void YarnItemUI::OnClick() {
    // A copy, since the callback may give the cell another one.
    Call(YarnCallback(onClick), yarnId);
}

void YarnItemUI::SetupItem(int id) {
    // Stored before the lookup, so a click reports this id even when the table lacks it.
    yarnId = id;
    const YarnData* data = DataMgr::GetYarnData(id);
    if (!data) return;
    Setup(*data);
    if (const auto yarn = PlayerYarns::TryGetUserYarn(id)) {
        EnableSetup(*yarn);
    } else {
        DisableSetup(*data);
    }
}

void YarnItemUI::Setup(const YarnData& data) {
    yarnIcon->SetSprite(IconMgr::GetYarnIcon(data.id));
    kindIcon->SetSprite(IconMgr::GetKindsIcon(data.kinds));
    rateBorder->SetSprite(IconMgr::GetRateIcon(data.rate));
}

void YarnItemUI::EnableSetup(const UserYarnData& yarn) {
    // Sets the plain material explicitly, since the same cell may have shown a yarn in grey
    // before.
    yarnIcon->material = rateBorder->material = Material::Plain();
    // A yarn at the maximum level gets a full bar without asking for its ratio. Cells without a
    // bar or level label skip these lines.
    if (expFill) expFill->fillAmount = yarn.level >= Define::maxYarnLevel ? 1 : yarn.ExpRatio();
    if (yarnLevel) yarnLevel->SetText(YarnDisplay::Level(yarn.level));
}

void YarnItemUI::DisableSetup(const YarnData&) {
    yarnIcon->material = rateBorder->material = Material::Grey();
    if (expFill) expFill->fillAmount = 0;
    if (yarnLevel) yarnLevel->SetText(DataMgr::GetString("_yarn_disable", "보유하지 않음"));
}
