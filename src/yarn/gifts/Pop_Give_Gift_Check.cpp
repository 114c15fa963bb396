/*
 * Shows how many gifts of either size are about to be given, and hands the decision back through a
 * single callback. Cancelling closes the popup without running it.
 */
#include "yarn/gifts/Pop_Give_Gift_Check.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(Pop_Give_Gift_Check);

void Pop_Give_Gift_Check::OnLoad() {
    cancelBtn->onClick.Add(this, [this] { Close(false); });
    okBtn->onClick.Add(this, [this] {
        // Taken out of the field before it runs, so a second click finds null.
        Call(std::exchange(callback, nullptr));
        Close();
    });
}

void Pop_Give_Gift_Check::UpdateContent(int yarnId, int smallNum, int bigNum, Action onOk) {
    callback = std::move(onOk);
    messageText->SetText(Format(DataMgr::GetString("_give_gift_pop_msg"), YarnDisplay::Name(yarnId)));
    smallNumText->SetText(YarnDisplay::Count(smallNum));
    bigNumText->SetText(YarnDisplay::Count(bigNum));
    // A size with no gifts chosen is hidden.
    smallGift->SetActive(smallNum > 0);
    bigGift->SetActive(bigNum > 0);
}
