// The four in-game items as a ready popup shows them: what the player owns, how many may be taken into a stage, and
// which are unlimited for now. The part ReadyItemShelf holds it.
#pragma once

#include <map>

#include "stageflow/popups/QFItemToogle.h"

class ReadyItems : public Component {
public:
    void Refresh();

private:
    // Counts a running unlimited period down, also while the popup is closed.
    void CheckUnlimite(int idx, int id);
    void EndUnlimite(int idx, int id);

    Children<QFItemToogle> itemSeclt{this, "itemSeclt"};
    Children<Label> txtMax{this, "txtMax"};
    std::map<int, Subscription> timers;
};
