/*
 * Turns a tap on a stage button into the start of that stage. The tap records the stage in
 * UserInfo and GamePlayInfo and opens a ready popup, which receives the function to start with:
 * RequestStart, which sends a start request first, or StartSpecial for a special stage. Neither
 * takes a stage as an argument; both read it from UserInfo, so Select has to run before the popup
 * opens.
 */
#include "lobby/map/StagePick.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/map/WorldProgress.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/StageEntry.h"
#include "stageflow/popups/Pop_SpStageReady.h"
#include "stageflow/popups/Pop_StageReady.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

void ShowUnplayable() {
    SystemUI::ShowToast(DataMgr::GetString("_stage_unplayable"));
}

Sprite PictureOf(int chapter, int stage) {
    // Chooses among functions rather than pictures, so only the lookup of the selected mode is
    // called.
    const auto lookUp =
        UserInfo::StageModeReturn(&IconMgr::GetStageIcon, &IconMgr::GetItemStageIcon, &IconMgr::GetLineStageIcon);
    return lookUp(chapter, stage);
}

void Select(int chapter, int stage, const StageData& data) {
    UserInfo::chapterIdx = chapter;
    UserInfo::stageIdx = stage;
    GamePlayInfo::SetStageData(data);
    GamePlayInfo::SetFrameDatas({data.frameData}, true);
}

void EnterStage() {
    SystemUI::Log("Start Stage : {0}", UserInfo::stageTotalIdx());
    if (UIMgr::Instance) UIMgr::Instance->lobby->LoadAndStartStage();
}

// Only an expired item is explained; any other refusal leaves the player in the lobby without a word.
void OnStartRefused(const OneMessage& reply) {
    StageEntry::NoteStageInPlay(reply);
    if (reply.result() != OneMessage::RESULT_EXPIRED_UNLIMITED_ITEM) return;

    SystemUI::ShowPopup(DataMgr::GetString("_initem_expiration"), SystemPopup::Type::Ok, [](auto) {
        if (UIMgr::Instance) UIMgr::Instance->stageReady->ReOpen();
    });
}

void RequestStart() {
    // Kept by value, because the selection may change before the reply comes; the reply is
    // compared with it below.
    const int stageId = UserInfo::stageTotalIdx();
    Request(NWMgr::senderM->StageStart(stageId, false, StageEntry::MarkUnlimitedItems()))
        .Within(StageEntry::kReplySeconds)
        .OnRefused(OnStartRefused)
        .Then([stageId](const OneMessage& reply) {
            StageEntry::NoteStageInPlay(reply);
            // An accepted start consumes this even when the player has gone elsewhere meanwhile;
            // only the entry into the stage depends on the check below.
            UserInfo::ConsumeRedFuzzet(1);
            // A late reply may find the player somewhere else.
            if (!UIMgr::Instance || !UIMgr::Instance->IsLobby() || stageId != UserInfo::stageTotalIdx()) return;
            WorldProgress::LastStarted(stageId) = stageId;
            EnterStage();
        });
}

void StartSpecial() {
    // A special stage that is already cleared is entered only after the player confirms a notice
    // with Ok.
    if (!UserInfo::IsClearStage(UserInfo::stageTotalIdx())) return EnterStage();

    SystemUI::ShowPopup(DataMgr::GetString("_info_endTodayReward"), SystemPopup::Type::Ok,
                        [](SystemPopup::Answer answer) {
                            if (answer == SystemPopup::Answer::Ok) EnterStage();
                        });
}

}  // namespace

void StagePick::OnButtonUP(int chapterIdx, int stageIdx, int gap) {
    if (gap < 0) return ShowUnplayable();

    const int stageId = WorldProgress::StageId(DataMgr::GetStageTotalIdx(chapterIdx, stageIdx));
    const StagePtr stage = DataMgr::GetStageData(stageId);
    Select(chapterIdx, stageIdx, *stage);

    // A cleared stage shows its picture. The next one to play, with a gap of 0, shows a
    // silhouette; negative gaps have already returned.
    const Sprite icon =
        gap > 0 ? PictureOf(chapterIdx, stageIdx) : UIMgr::Instance->GetSilhouette2(stageId, chapterIdx, stageIdx);
    UIMgr::Instance->stageReady->Open(icon, IconMgr::GetGradation(chapterIdx), stageId, *stage, RequestStart);
}

void StagePick::OnSpButtonUP(int chapterIdx, int stageIdx, int gap) {
    if (gap < 0) return ShowUnplayable();

    const int stageId = Define::bigStageStartIdx + stageIdx;
    const StagePtr stage = DataMgr::GetBigStageData(stageId);
    // The chapter stored for a special stage is bigStageStartIdx, not that of the tapped button,
    // which serves only for the gradation. The stage index runs over all the special stages, so
    // the id needs no chapter either.
    Select(Define::bigStageStartIdx, stageIdx, *stage);
    UIMgr::Instance->spReady->Open(IconMgr::GetBigStageIcon(stageId), IconMgr::GetGradation(chapterIdx), stageId,
                                   *stage, StartSpecial);
}
