/*
 * Shows the server's picked stages in the page's cells and limits how often another pick may be
 * asked for. The list lives in UserInfo and the end of the wait in a static, so both outlast the
 * page. SetUp sorts that shared list and Refresh draws it, while CountDown keeps the wait label
 * current; the refresh button takes that label's visibility as its gate.
 */
#include "userstage/gallery/AC_ShowRoom.h"

#include "data/DataMgr.h"
#include "data/Define.h"
#include "engine/time/Time.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "userstage/StageTexts.h"

REGISTER_COMPONENT(AC_ShowRoom);

namespace {

constexpr int64_t kRefreshWaitMs = 10 * Define::secondToMs;
constexpr float kCountDownStep = 0.1f;
constexpr float kGapAboveBanner = 20;

}  // namespace

bool AC_ShowRoom::IsRefreshAble() {
    return UserInfo::showRoomGallery.empty() || refreshAbleTime < Time::UnixMs();
}

void AC_ShowRoom::SetRefreshAbleTime() {
    refreshAbleTime = Time::UnixMs() + kRefreshWaitMs;
}

void AC_ShowRoom::OnLoad() {
    btnRefresh->onClick.Add(this, &AC_ShowRoom::OnButtonRefresh);
    sortDropdown->onValueChanged.Add(this, &AC_ShowRoom::SetUp);
}

void AC_ShowRoom::OnEnable() {
    Start(CountDown());
}

void AC_ShowRoom::OnDisable() {
    AdMgr::HideBanner();
}

void AC_ShowRoom::OnDestroy() {
    Thumbnail::Release(UserInfo::showRoomGallery);
}

void AC_ShowRoom::OnFront() {
    PreLoadAddContent::OnFront();
    // If ShowBanner returns 100, the bottom offset becomes 120; the other offsets stay.
    const float bottom = AdMgr::ShowBanner(true) + kGapAboveBanner;
    rtfBacground->SetOffsets({rtfBacground->OffsetMin().x, bottom}, rtfBacground->OffsetMax());
}

void AC_ShowRoom::SetUp() {
    sortDropdown->Sort(UserInfo::showRoomGallery, false);
    Refresh();
    scrollRect->ScrollToStart();
}

void AC_ShowRoom::Refresh() {
    for (int i = 0; i < items.size(); ++i) {
        // With 3 stages, cells 0 to 2 are filled and the rest hidden; stages beyond the last cell
        // are not drawn.
        items[i]->SetActive(i < std::ssize(UserInfo::showRoomGallery));
        if (items[i]->ActiveSelf()) items[i]->SetUp(UserInfo::showRoomGallery[i]);
    }
}

void AC_ShowRoom::OnButtonRefresh() {
    if (txtRefeshTime->ActiveSelf()) return StageTexts::Toast("_please_nexttime");
    SetRefreshAbleTime();
    RefreshAll();
}

void AC_ShowRoom::RefreshAll() {
    const auto explain = [](const auto&) { StageTexts::Toast("_info_showroom_load_feaild"); };
    Request(NWMgr::senderM->ShowRoom())
        .OnRefused(explain)
        .OnLost(explain)
        .Then([self = Ref(this)](const OneMessage& reply) {
            // Stored even when the page has gone by then; only the redraw needs it alive.
            UserInfo::SetShowRoomGallery(reply.grandprix().stagelist());
            if (self) self->SetUp();
        });
}

Routine AC_ShowRoom::CountDown() {
    while (true) {
        // Whole seconds, rounded down, so the label goes, and the button works again, once less
        // than one second is left.
        const int64_t secondsLeft = (refreshAbleTime - Time::UnixMs()) / Define::secondToMs;
        txtRefeshTime->SetActive(secondsLeft > 0);
        // Written as every other wait of the game is, so that it reads as the seconds until the next refresh.
        if (secondsLeft > 0)
            txtRefeshTime->SetText(DataMgr::GetMilliSecondToTimeString(secondsLeft * Define::secondToMs));
        co_await Seconds(kCountDownStep);
    }
}
