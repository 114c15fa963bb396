#include "meta/mail/Pop_Mail_Item.h"

#include "data/DataMgr.h"
#include "data/ItemKinds.h"
#include "engine/text/Format.h"
#include "engine/time/Timers.h"
#include "meta/mail/Pop_Mail.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Pop_Mail_Item);

namespace {

constexpr int kFirstStageItem = 30000;

// The server chooses the key, so it may be one that this client lacks.
std::string TextOf(const UserMailData& mail, const std::string& key) {
    if (mail.mailID == UserMailData::kTranslatedMail) return key;
    const std::string text = DataMgr::FindString(key).value_or(key);
    if (mail.strs.empty()) return text;
    return TryFormatList(text, std::vector<FormatArg>(mail.strs.begin(), mail.strs.end())).value_or(text);
}

// Every amount is shown, so that a mail of three magnifiers reads "x3". Only what has no amount reads "x1": a season
// pass, the end of ads, and, from the in-game items on, a grant of unlimited use (whose count is its minutes).
bool ShowsCount(int itemId) {
    if (itemId < ItemID::Vorava || itemId == ItemID::BattlePass || itemId == ItemID::AdClear) return false;
    return itemId < kFirstStageItem || !ItemKinds::IsUnlimited(itemId);
}

}  // namespace

void Pop_Mail_Item::OnLoad() {
    reciveBtn->onClick.Add(this, [this] { node->GetInParents<Pop_Mail>()->GetMailReward(mailData); });
}

void Pop_Mail_Item::UpdateItem(const UserMailData& mail) {
    mailData = mail;
    titleText->SetText(TextOf(mail, mail.titleKey));
    contextText->SetText(TextOf(mail, mail.contentKey));
    itemCntText->SetText(Format("x{0}", ShowsCount(mail.itemID) ? mail.itemCount : 1));
    itemImage->SetSprite(IconMgr::GetIcon(mail.itemID));

    ShowRemainingTime();
    timer.Cancel();
    timer = Timers::Every(this, 1, [this] { ShowRemainingTime(); });
}
