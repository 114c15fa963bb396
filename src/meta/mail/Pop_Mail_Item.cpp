#include "meta/mail/Pop_Mail_Item.h"

#include "data/DataMgr.h"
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

bool ShowsCount(int itemId) {
    return (itemId >= ItemID::Vorava && itemId < kFirstStageItem) || itemId >= ItemID::Fudge;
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
