/*
 * Claims one mail or many and shows the goods received. The list in UserInfo changes only when a
 * reply arrives, and then only by the mails the reply names, after which the rows, the empty note
 * and the button are brought up to date.
 */
#include "meta/mail/Pop_Mail.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "meta/reward/Pop_Reward.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_Mail);

namespace {

bool ComesInBulk(const UserMailData& mail) {
    return ItemKinds::IsMailedInBulk(mail.itemID);
}

void SayNothingToTake() {
    SystemUI::ShowPopup(DataMgr::GetString("_mail_empty"));
}

// Tells why some mails remain after taking all. An empty list passes the test too, so nothing is
// said when nothing is left.
void ExplainWhatIsLeft() {
    if (std::ranges::all_of(UserInfo::userMailDataList, ComesInBulk)) return;
    SystemUI::ShowPopup(DataMgr::GetString("_mail_getall_desc"));
}

}  // namespace

void Pop_Mail::OnLoad() {
    reciveAllBtn->onClick.Add(this, &Pop_Mail::GetAllMailReward);
}

void Pop_Mail::OnOpen() {
    pop_Mail_Scroll->Rewind();
    Refresh();
}

void Pop_Mail::Refresh() {
    pop_Mail_Scroll->RefreshMails();
    emptyNote->SetActive(UserInfo::userMailDataList.empty());
    // Greyed while there is nothing it could take; a press still says so.
    const bool anyToTake = std::ranges::any_of(UserInfo::userMailDataList, ComesInBulk);
    reciveAllBtn->ShowGrey(!anyToTake);
}

void Pop_Mail::GetMailReward(const UserMailData& mail) {
    // A mail is identified to the server by its receive time.
    Request(NWMgr::senderM->Send_MailRewardReceive(mail.receiveTime))
        .OnRefused([](const OneMessage& reply) {
            SystemUI::Log("MailRewardReceive refused: {0}", static_cast<int>(reply.result()));
        })
        .Then(WhileAlive(this, [this](const OneMessage& reply) {
            const OneMessage::MailRewardReceive& received = reply.mailrewardreceive();
            // The first item is read below, so a reply without any ends here and the mail stays
            // listed.
            if (received.itemcontent().empty()) return;
            const ItemContent& item = received.itemcontent(0);
            if (UserInfo::CheckUnlimited(item.id())) UserInfo::AddUnlimitedItem(received.useunlimiteditem());
            if (received.has_furniturebox()) UserInfo::AddFurnitureBox(received.furniturebox());
            UIMgr::Instance->reward->Open(item, false, true);
            RemoveReceived(received);
        }));
}

void Pop_Mail::GetAllMailReward() {
    // The grey button can still be pressed, and this answers it without a request.
    if (std::ranges::none_of(UserInfo::userMailDataList, ComesInBulk)) return SayNothingToTake();

    std::vector<int64_t> getMailReceiveTimes;
    for (const UserMailData& mail : UserInfo::userMailDataList) {
        if (mail.IsGetAllTarget()) getMailReceiveTimes.push_back(mail.receiveTime);
    }
    Request(NWMgr::senderM->Send_MailRewardReceive(getMailReceiveTimes))
        .OnRefused([](const OneMessage& reply) {
            if (reply.result() == OneMessage::RESULT_ERROR_INVALID) SayNothingToTake();
        })
        .Then(WhileAlive(this, [this](const OneMessage& reply) {
            const OneMessage::MailRewardReceive& received = reply.mailrewardreceive();
            // Comes before the reward popup, so that ExplainWhatIsLeft judges the list without the
            // mails just taken.
            RemoveReceived(received);
            UIMgr::Instance->reward->Open(received.itemcontent(), false, true, ExplainWhatIsLeft);
        }));
}

void Pop_Mail::RemoveReceived(const OneMessage::MailRewardReceive& received) {
    // The reply's uuid field holds receive times. If it names 100 and 300, a mail received at 200
    // stays.
    std::erase_if(UserInfo::userMailDataList,
                  [&](const UserMailData& mail) { return std::ranges::count(received.uuid(), mail.receiveTime) > 0; });
    Refresh();
}
