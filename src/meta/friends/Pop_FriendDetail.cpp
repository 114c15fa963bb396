/*
 * Shows the profile of one player in a popup that is created on demand. Present copies the record,
 * the list it came from and the closing callback into the new popup, and Init then fills the
 * widgets from them. The record is a snapshot: later changes among the friends reach only the gift
 * button, through the changed event.
 */
#include "meta/friends/Pop_FriendDetail.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "meta/friends/FriendActions.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/popups/Pop_PhotoFrame_MoreInfo.h"

REGISTER_COMPONENT(Pop_FriendDetail);

void Pop_FriendDetail::Create(std::function<void(Pop_FriendDetail*)> instanceCall) {
    PopupBase::Create<Pop_FriendDetail>("Pop_FriendDetail", std::move(instanceCall));
}

void Pop_FriendDetail::Present(const FriendData& player, FriendNode::FriendNodeType status, Action onClose) {
    Create([=, onClose = std::move(onClose)](Pop_FriendDetail* profile) {
        // Without a popup nothing could ever close, so the callback runs right away and the caller
        // isn't left waiting.
        if (!profile) return Call(onClose);
        profile->friendData = player;
        profile->status = status;
        profile->onClose = onClose;
        // Comes last because Init reads friendData and, for the gift button, status.
        profile->Init();
    });
}

void Pop_FriendDetail::OnLoad() {
    btnMoreInfo->onClick.Add(this, &Pop_FriendDetail::OpenMoreInfo);
    btnGallery->onClick.Add(this, &Pop_FriendDetail::OpenGallery);
    btnShare->onClick.Add(this, FriendActions::Invite);
    btnSendFuzzet->onClick.Add(this,
                               [this] { FriendActions::SendVorava(friendData.uuid, "_result_alreadyprocessed"); });
    FriendActions::changed.Add(this, &Pop_FriendDetail::ShowGiftButton);
}

void Pop_FriendDetail::Init() {
    portrait->Show(friendData);
    txtUsername->SetText(DataMgr::GetString("_friends_username") + friendData.nickname);
    txtUsercode->SetText(DataMgr::GetString("_friends_usercode") + friendData.uuid);
    txtMedals->SetText(FormatValue(friendData.medals));
    txtTopStage->SetText(FriendPortrait::ProgressText(friendData));
    ShowYarn();
    ShowGiftButton();
    // The player's own profile offers the invitation, anyone else's the gallery.
    btnShare->SetActive(friendData.uuid == UserInfo::Uuid());
    btnGallery->SetActive(friendData.uuid != UserInfo::Uuid());
}

void Pop_FriendDetail::OpenGallery() {
    // Hidden rather than closed, so that leaving the gallery can bring back the same profile with
    // its data.
    Hide();
    Navigation::Current().OpenGallery(friendData.uuid, friendData.nickname, WhileAlive(this, [this] { Show(); }));
}

void Pop_FriendDetail::OpenMoreInfo() {
    Pop_PhotoFrame_MoreInfo::Craete([player = friendData](Pop_PhotoFrame_MoreInfo* popup) {
        if (popup)
            popup->SetTotalStageInfo(TKUtility::StageIdToCount(player.topStageId + 1),
                                     TKUtility::StageIdToCount(player.topItemStageId + 1),
                                     TKUtility::StageIdToCount(player.topLineStageId + 1), player.specialCount);
    });
}

void Pop_FriendDetail::ShowYarn() {
    // An id without yarn data gets a fixed name, and no yarn is built from it.
    if (!DataMgr::GetYarnData(friendData.yarnId)) return txtYarnName->SetText(DataMgr::GetString("_yarn_name_110999"));

    // A temporary yarn made from the friend's id and experience, which supplies the level and the
    // abilities to show.
    const UserYarnData yarn(friendData.yarnId, 1, friendData.yarnExp);
    std::string abilities;
    for (int slot = 0; slot < yarn.AbilityCount(); ++slot) {
        // The line break goes before every ability but the first, so the text neither starts nor
        // ends with an empty line.
        abilities += (slot > 0 ? "\n" : "") + DataMgr::GetAbilityDetail(yarn.GetAbilityID(slot));
    }
    txtYarnName->SetText(Format("Lv.{0} {1}", yarn.level, TKUtility::YarnFullName(yarn.ID())));
    txtYarnData->SetText(abilities);
}

void Pop_FriendDetail::ShowGiftButton() {
    // The status stays LIST for as long as the profile is open, even if the friend is removed
    // meanwhile; the second test then hides the button.
    btnSendFuzzet->SetActive(status == FriendNode::FriendNodeType::LIST && FriendActions::IsFriend(friendData.uuid));
    btnSendFuzzet->SetInteractable(FriendActions::CanSendVorava(friendData.uuid));
}
