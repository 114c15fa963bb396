/*
 * Copies the mailbox at each refresh, so that the row count and the indices given to FillRow fit
 * the same mails.
 */
#include "meta/mail/Pop_Mail_InfiniteScroll.h"

#include "meta/mail/Pop_Mail_Item.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Pop_Mail_InfiniteScroll);

void Pop_Mail_InfiniteScroll::RefreshMails() {
    mails = UserInfo::userMailDataList;
    ShowRows(static_cast<int>(mails.size()));
}

void Pop_Mail_InfiniteScroll::FillRow(int index, Node& row) {
    row.Get<Pop_Mail_Item>()->UpdateItem(mails[index]);
}
