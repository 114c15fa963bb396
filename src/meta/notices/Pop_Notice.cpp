/*
 * Fills the notice board and marks it as read as soon as it opens. Present adds a follow-up for
 * when it closes, which lets a caller place the board in a sequence of popups.
 */
#include "meta/notices/Pop_Notice.h"

#include "data/DataMgr.h"
#include "meta/account/WebPages.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_Notice);

namespace {

void MarkAsRead() {
    UserInfo::localData.noticeTitle = DataMgr::GetString("_notice_title");
    UserInfo::SaveLocalData();
    UIMgr::Instance->SetAlarm("notice", false);
}

}  // namespace

void Pop_Notice::Create(std::function<void(Pop_Notice*)> instanceCall) {
    PopupBase::Create<Pop_Notice>("Pop_Notice", std::move(instanceCall));
}

void Pop_Notice::Present(Action onClose) {
    Create([onClose = std::move(onClose)](Pop_Notice* popup) {
        // Without a popup nothing would ever close, so the follow-up runs at once and the sequence
        // goes on.
        if (!popup) return Call(onClose);
        popup->onClose = onClose;
    });
}

void Pop_Notice::OnOpen() {
    MarkAsRead();
    banners->Fill(Banners::OfNotice());
    btn_caffe->onClick.Set(this, WebPages::VisitForum);
    // Shows the stored choice without notifying, because the handler saves and closes the popup
    // and should hear only the player.
    toggle_show->SetIsOnWithoutNotify(UserInfo::localData.noticeStop);
    toggle_show->onValueChanged.Set(this, [this](bool stop) {
        UserInfo::localData.noticeStop = stop;
        UserInfo::SaveLocalData();
        Close(false);
    });
}
