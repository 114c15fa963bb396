/*
 * Holds the popup back while collected progress is on its way to the server, and then keeps it
 * current. Open either opens at once or starts a routine that polls a ProgressWatch once a frame;
 * when open, mission updates and the daily refresh both lead to Refresh.
 */
#include "meta/missions/MissionPopup.h"

#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

namespace {

constexpr const char* dailyKey = "dailymission";
constexpr double kPatienceSeconds = 10;

// The reply belongs to a standing handler, which passes over a refusal; this only watches it go by.
struct ProgressWatch : Object {
    ProgressWatch() {
        NWMgr::OnMissionUpdateRespone.Add(this, [this] { applied = true; });
        // Any reply of this kind ends the wait, a refused one too; `applied` then stays false and
        // the routine shows an error.
        NWMgr::mainReader.onRead.Add(this, [this](OneMessage::Type kind) {
            if (kind == OneMessage::MISSIONPROGRESS) over = true;
        });
        // Without a reply the wait still ends, so the loading screen cannot stay up for good.
        Timers::After(this, kPatienceSeconds, [this] { over = true; });
    }

    bool over = false;
    bool applied = false;
};

}  // namespace

bool MissionPopup::Open(Dim dim) {
    if (!DataMgr::UpdateAchievement()) return PopupBase::Open(dim);
    Routine::Run(this, OpenAfterProgressReply());
    return false;
}

Routine MissionPopup::OpenAfterProgressReply() {
    ProgressWatch watch;
    SystemUI::SetLoading(true);
    while (!watch.over) co_await NextFrame();
    SystemUI::SetLoading(false);
    if (!watch.applied) Request::ShowError();
    PopupBase::Open();
}

void MissionPopup::OnOpen() {
    UserInfo::AddDailyRefreshAction(dailyKey, WhileAlive(this, [this] { Refresh(); }));
    progressListener = NWMgr::OnMissionUpdateRespone.Add(this, &MissionPopup::Refresh);
    Refresh();
}

// Undoes both registrations of OnOpen, so a closed popup is not refreshed.
void MissionPopup::OnDisable() {
    UserInfo::RemoveDailyRefreshAction(dailyKey);
    progressListener.Cancel();
}
