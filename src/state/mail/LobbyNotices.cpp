/*
 * Decides which prompts greet the player. On a new day CheckAttendanceAndNotice asks the server
 * for attendance, and TakeAttendance books the reward before it opens that day's prompts;
 * otherwise ShowSameDayNotices runs unless noticeCheck is set. Both ways size
 * settings.eventStopDatas by bannerDatas, so the banners have to be fetched first. Follow-up
 * prompts are passed along as callbacks.
 */
#include "state/mail/LobbyNotices.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "state/PlayerPrompts.h"
#include "state/PlayerRequests.h"
#include "state/RunState.h"
#include "state/ServerClock.h"
#include "state/account/PlayerAccount.h"
#include "state/items/PlayerWallet.h"
#include "state/local/DeviceSettings.h"
#include "state/mail/PlayerMail.h"
#include "state/progress/PlayerSeason.h"
#include "state/progress/PlayerStages.h"

OneMessage::Attendance LobbyNotices::attendance;
OneMessage::AttendanceCheck LobbyNotices::attendanceCheck;
std::vector<BannerData> LobbyNotices::bannerDatas;

namespace {

// Beyond this many clears the trailer's tutorial is due, and goes first.
constexpr int kTrailerTutorialStage = 10;

constexpr LocalData& settings = DeviceSettings::localData;

bool IsPlayerBusy() {
    const TutorialModule& tutorial = PlayerAccount::tutorialModule;
    // With 11 cleared stages an unfinished Trailer_0 holds the notices back; with 10 it does not.
    return RunState::VersusContinue || PlayerStages::GameContinue || !tutorial.IsTutoEnd(TutorialType::LineWorld_2) ||
           (!tutorial.IsTutoEnd(TutorialType::Trailer_0) && PlayerStages::ClearedSpeedStage > kTrailerTutorialStage);
}

// The first banner that the player has not turned off for today, else the notice board.
void ShowBannerOrNotice() {
    const auto& stopped = settings.eventStopDatas;
    // Flags of true, false, false give group 1; an empty array goes on to the notice board.
    if (const auto group = std::find(stopped.begin(), stopped.end(), false); group != stopped.end()) {
        PlayerPrompts::Current().ShowBanner(static_cast<int>(group - stopped.begin()));
    } else if (!settings.noticeStop) {
        PlayerPrompts::Current().ShowNotice([] { LobbyNotices::noticeCheck = true; });
    }
}

void ShowSameDayNotices() {
    LobbyNotices::noticeCheck = true;
    // The number of banners can differ from that of the saved flags, and ShowBanner gets its index
    // from the flags.
    if (settings.eventStopDatas.size() != LobbyNotices::bannerDatas.size()) {
        settings.eventStopDatas.resize(LobbyNotices::bannerDatas.size());
        DeviceSettings::SaveLocalData();
    }

    if (PlayerSeason::grandprixId() > 0 && !settings.noticeGrandprixStop) {
        PlayerPrompts::Current().ShowGrandprixNotice(ShowBannerOrNotice);
    } else {
        ShowBannerOrNotice();
    }
}

void ShowNewDayNotices() {
    LobbyNotices::noticeCheck = false;
    settings.eventStopDatas.assign(LobbyNotices::bannerDatas.size(), false);
    settings.noticeGrandprixStop = false;
    settings.runtimePopularityStop = false;
    DeviceSettings::SaveLocalData();

    PlayerPrompts& prompts = PlayerPrompts::Current();
    const bool hasGrandprix = PlayerSeason::grandprixId() > 0;
    if (!LobbyNotices::bannerDatas.empty()) {
        const auto showBanners = [] { PlayerPrompts::Current().ShowBanner(0); };
        // With banners, neither the attendance prompt nor the notice board is opened from here.
        return hasGrandprix ? prompts.ShowGrandprixNotice(showBanners) : showBanners();
    }

    // The empty callback chains nothing to this prompt; the next one is asked for at once.
    if (hasGrandprix) prompts.ShowGrandprixNotice([] {});
    const auto showAttendance = [] { PlayerPrompts::Current().ShowAttendance(); };
    settings.noticeStop ? showAttendance() : prompts.ShowNotice(showAttendance);
}

void FetchMail() {
    PlayerRequests::Current().LobbyCheck([](const OneMessage& reply) {
        if (reply.result() == OneMessage::RESULT_SUCCESS) PlayerMail::SettingUserMail(reply.lobbycheck());
    });
}

void TakeAttendance(const OneMessage& reply) {
    if (reply.result() != OneMessage::RESULT_SUCCESS) return;

    // `check` refers to the stored copy rather than to the reply.
    const auto& check = LobbyNotices::attendanceCheck = reply.attendancecheck();
    PlayerWallet::AddAllItem(check.reward(), check.useunlimiteditem(), check.furniturebox());
    LobbyNotices::attendance.set_pattenidx(check.pattenidx());
    // The index counts from 0, so reward 0 makes a count of 1.
    LobbyNotices::attendance.set_checkcount(check.rewardidx() + 1);
    // From here on the day counts as checked. A failed reply returns before this, so the next call
    // asks again.
    LobbyNotices::attendance.set_lastcheckday(ServerClock::nowDay());
    if (check.sendaccruedreward() != 0) FetchMail();
    ShowNewDayNotices();
}

}  // namespace

void LobbyNotices::CheckAttendanceAndNotice() {
    if (IsPlayerBusy()) return;

    bannerDatas = DataMgr::GetEventBannerDatas();
    if (ServerClock::nowDay() > attendance.lastcheckday()) {  // a clock put back has had its day
        PlayerRequests::Current().AttendanceCheck(TakeAttendance);
    } else if (!noticeCheck) {
        ShowSameDayNotices();
    }
}
