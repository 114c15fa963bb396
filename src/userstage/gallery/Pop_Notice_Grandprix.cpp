/*
 * Asks for the last season's winners each time it opens and lists them in its rows. A failure
 * closes it without a message, and destroying it empties the shared winners' list again.
 */
#include "userstage/gallery/Pop_Notice_Grandprix.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Pop_Notice_Grandprix);

void Pop_Notice_Grandprix::Create(std::function<void(Pop_Notice_Grandprix*)> instanceCall) {
    PopupBase::Create("Pop_Notice_Grandprix", std::move(instanceCall));
}

void Pop_Notice_Grandprix::OnLoad() {
    toggleShow->SetIsOnWithoutNotify(UserInfo::localData.noticeGrandprixStop);
    // Either change of the toggle is saved at once and closes the notice.
    toggleShow->onValueChanged.Add(this, [this](bool stop) {
        UserInfo::localData.noticeGrandprixStop = stop;
        UserInfo::SaveLocalData();
        Close(false);
    });
}

void Pop_Notice_Grandprix::OnOpen() {
    txtSeasonInfo->SetText(Format("{0} {1}", Unicode::Trim(DataMgr::GetString("_season")), UserInfo::grandprixId()));
    // In season 7 this asks for the winners of season 6, though the label shows 7.
    Request(NWMgr::senderM->GrandPrix(UserInfo::grandprixId() - 1))
        .InBackground()
        .OnFailure(WhileAlive(this, [this](ResultCode) { Close(false); }))
        .Then(WhileAlive(this, [this](const OneMessage& reply) { ShowWinners(reply.bestgrandprix()); }));
}

void Pop_Notice_Grandprix::OnDestroy() {
    // Released first, while the list still names the stages.
    Thumbnail::Release(UserInfo::grandPrixGallery);
    UserInfo::grandPrixGallery.clear();
}

void Pop_Notice_Grandprix::ShowWinners(const OneMessage::BestGrandPrix& winners) {
    UserInfo::SetGrandPrixGalleryGallery(winners);
    for (int i = 0; i < nodeList.size(); ++i) {
        // Rows without a winner are hidden.
        nodeList[i]->SetActive(i < std::ssize(UserInfo::grandPrixGallery));
        if (nodeList[i]->ActiveSelf()) nodeList[i]->SetRankData(UserInfo::grandPrixGallery[i]);
    }
}
