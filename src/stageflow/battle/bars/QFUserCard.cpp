/*
 * Shows a rival's progress, with sprites read from the component's attributes.
 */
#include "stageflow/battle/bars/QFUserCard.h"

REGISTER_COMPONENT(QFUserCard);

void QFUserCard::Configure(Attributes& attributes) {
    ReadSprite(attributes, "spriteClear", spriteClear);
    ReadSprite(attributes, "spriteFailed", spriteFailed);
    ReadSprite(attributes, "spriteClearGauge", spriteClearGauge);
    ReadSprite(attributes, "spriteNormalGauge", spriteNormalGauge);
}

// From 1 upwards the gauge changes its sprite and uncovers the result mark; below that the mark is
// hidden again.
void QFUserCard::SetProgress(float progress) {
    imgProgress->SetSprite(progress >= 1 ? spriteClearGauge : spriteNormalGauge);
    imgProgress->fillAmount = progress;
    imgResult->SetActive(progress >= 1);
}
