// The list of Pop_Mail.
#pragma once

#include <vector>

#include "state/mail/UserMailData.h"
#include "ui/lists/InfiniteRows.h"

class Pop_Mail_InfiniteScroll : public InfiniteRows {
public:
    using InfiniteRows::Rewind;
    void RefreshMails();

private:
    void FillRow(int index, Node& row) override;

    std::vector<UserMailData> mails;  // a copy, since a lobby check may replace the mailbox at any time
};
