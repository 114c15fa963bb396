// The mailbox: takes the goods out of one mail, or out of all that hold a currency.
#pragma once

#include "meta/mail/Pop_Mail_InfiniteScroll.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

class Pop_Mail : public PopupBase {
public:
    void GetMailReward(const UserMailData& mail);
    void GetAllMailReward();

private:
    void OnLoad() override;
    void OnOpen() override;
    void RemoveReceived(const OneMessage::MailRewardReceive& received);
    void Refresh();

    Child<Pop_Mail_InfiniteScroll> pop_Mail_Scroll{this, "content"};
    Child<Button> reciveAllBtn{this, "reciveAllBtn"};
    Child<Node> emptyNote{this, "emptyNote"};
};
