/*
 * Runs the chain of event popups. Present opens one set, SetNoticeBanner fills it and hangs
 * ShowWhatFollows on its closing, and that looks for the next set or goes on to the notice board
 * and attendance. Each step only knows its own index, so the chain moves forward and ends.
 */
#include "meta/notices/Pop_Notice_Banner.h"

#include "assets/AssetManager.h"
#include "meta/account/WebPages.h"
#include "meta/notices/Pop_Notice.h"
#include "state/PlayerPrompts.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Pop_Notice_Banner);

namespace {

int SetCount() {
    return static_cast<int>(UserInfo::bannerDatas.size());
}

void ShowWhatFollows(int set) {
    for (int next = set + 1; next < SetCount(); ++next) {
        // With three sets, closing set 0 tries 1 and then 2. `eventStopDatas` needs an entry for
        // each set, since `at` throws beyond its end.
        if (!UserInfo::localData.eventStopDatas.at(next)) return Pop_Notice_Banner::Present(next);
    }
    const Action showAttendance = [] {
        if (!UserInfo::noticeCheck) PlayerPrompts::Current().ShowAttendance();
    };
    // A notice board that is turned off is skipped, but attendance still gets its turn.
    UserInfo::localData.noticeStop ? showAttendance() : Pop_Notice::Present(showAttendance);
}

}  // namespace

void Pop_Notice_Banner::Create(std::function<void(Pop_Notice_Banner*)> instanceCall) {
    PopupBase::Create<Pop_Notice_Banner>("Pop_Notice_Banner", std::move(instanceCall));
}

void Pop_Notice_Banner::Present(int set) {
    Create([set](Pop_Notice_Banner* popup) {
        // A set that could not be created is passed over, so it does not break the chain.
        if (!popup) return ShowWhatFollows(set);
        popup->SetNoticeBanner(set);
    });
}

void Pop_Notice_Banner::SetNoticeBanner(int set) {
    const std::vector<ShownBanner> due = Banners::OfEvent(set);
    banners->Fill(due);
    btn_cafe->onClick.Set(this, WebPages::VisitForum);
    toggle_show->onValueChanged.Set(this, [this, set](bool stop) {
        UserInfo::localData.eventStopDatas.at(set) = stop;
        UserInfo::SaveLocalData();
        Close(false);
    });
    onClose = [set] { ShowWhatFollows(set); };
    // `onClose` is already in place, so closing an empty set leads straight to the next. The last
    // set stays open even when empty.
    if (due.empty() && set + 1 < SetCount()) Close();
}

void Pop_Notice_Banner::OnDestroy() {
    AssetManager::UnloadAssetBundle("banner/ic_event", true);
    AssetManager::UnloadAssetBundle("banner/ic_event_worldwide", true);
}
