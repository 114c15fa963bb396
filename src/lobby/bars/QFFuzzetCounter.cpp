/*
 * Redraws the play points from UserInfo at each tick and keeps no count of its own. SetPlayPoint
 * starts the timer if none is running, and Tick stops it at the maximum, so a later change must
 * come through SetPlayPoint or ChangeCnt to set it going again.
 */
#include "lobby/bars/QFFuzzetCounter.h"

#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(QFFuzzetCounter);

namespace {
constexpr int kNone = -1;  // no count to show, or no time to wait
}

void QFFuzzetCounter::Configure(Attributes& attributes) {
    ReadSprite(attributes, "redFuzzetSprite", redFuzzetSprite);
    ReadSprite(attributes, "redFuzzetUnlimitedSprite", redFuzzetUnlimitedSprite);
}

void QFFuzzetCounter::SetPlayPoint(int id) {
    fuzzetID = id;
    // The timer must exist before the Tick below, which cancels it when the points are full.
    if (!timer.Active()) timer = Timers::Every(this, 1, [this] { Tick(); });
    Tick();
}

void QFFuzzetCounter::ChangeCnt(int id) {
    if (id == fuzzetID) SetPlayPoint(id);
}

void QFFuzzetCounter::Tick() {
    const int64_t unlimitedMs = UserInfo::GetUnlimitedItemdRemainTime(fuzzetID);
    icon->SetSprite(unlimitedMs > 0 ? redFuzzetUnlimitedSprite : redFuzzetSprite);
    // Returning here keeps the timer running, so the normal count comes back by itself when
    // unlimited play ends.
    if (unlimitedMs > 0) return SetText(kNone, unlimitedMs);

    int toNextMs = 0;
    const int points = UserInfo::GetRealPoint(fuzzetID, toNextMs);
    SetText(points, toNextMs);
    if (points >= DataMgr::MaxPlayPoint) StopTime();
}

void QFFuzzetCounter::SetText(int realPoint, int64_t remainTimeMS) {
    txtCount->SetText(realPoint < 0 ? "" : std::to_string(realPoint));
    if (fuzzetID == ItemID::BluFuzzet) {
        txtTime->SetKey("_item_20006");
    } else if (remainTimeMS == kNone) {
        txtTime->SetKey("_common_full");
    } else {
        txtTime->SetText(DataMgr::GetMilliSecondToTimeString(static_cast<double>(remainTimeMS)));
    }
}
