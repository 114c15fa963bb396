// A popup that lists missions. It opens only once the server has the progress that the client has collected, and stays
// current while it is open.
#pragma once

#include "ui/PopupBase.h"

class MissionPopup : public PopupBase {
public:
    // False while it waits for the server. It also opens, with the old counts, when that wait fails.
    bool Open(Dim dim = Dim::Normal);
    virtual void Refresh() = 0;

protected:
    void OnOpen() override;
    void OnDisable() override;

private:
    Routine OpenAfterProgressReply();

    Subscription progressListener;
};
