/*
 * Runs the lobby from its opening to the handover to play or to the trailer. Open refreshes the
 * bars and the pages, then either offers the interrupted stage or goes on to purchases, attendance
 * and the tutorial. An accepted offer passes from ResumeStage to the server and, on the reply,
 * through LoadAndStartStage and LoadingRoutine to GameStart, with the stage left in GamePlayInfo.
 * Both loading routines empty the caches behind the loading screen before they change panels.
 */
#include "lobby/Panel_Lobby.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "data/YarnGrowth.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "foundation/SoundMgr.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/WorldmapScroll.h"
#include "meta/ads/AdMgr.h"
#include "meta/shop/UnseenPurchase.h"
#include "net/NWMgr.h"
#include "net/NWMgrSender.h"
#include "net/Request.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/StageEntry.h"
#include "stageflow/tutorials/StageTutorials.h"
#include "state/UserInfo.h"
#include "trailer/Panel_Trailer.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_Loading.h"

REGISTER_COMPONENT(Panel_Lobby);

namespace {

constexpr float kStageStartPatience = 5;
// Open fills these pages through Replace and RemoveAllPooling empties them on the way out, so both
// loops must go over the same list.
constexpr std::array kPagesWithPictures{LobbyPage::PhotoFrame, LobbyPage::WorldMap};

bool IsCollectionGiftReady(const CollectionInfo& equipped) {
    const auto collection = UserInfo::TryGetUserCollection(equipped.id());
    const AbilityData* ability = collection ? collection->GetAbility() : nullptr;
    // MakesItems has to turn away a null ability, because the second half reads through the
    // pointer. With an installtime of 1,000,000 and a timeMs of 3,600,000, the gift is ready from
    // server time 4,600,000 on.
    return YarnGrowth::MakesItems(ability) && UserInfo::nowServerMs() - equipped.installtime() >= ability->timeMs;
}

bool IsMainYarnGiftReady() {
    const auto yarn = UserInfo::TryGetUserYarn(UserInfo::delegateYarn.id());
    return yarn && yarn->HaveCreateAbility() && UserInfo::MainYarnTimeMs() >= yarn->createAbility->timeMs;
}

// Runs on UIMgr and not on the lobby, since it closes the lobby midway and still has to take the
// loading screen down. The host is held by value so that it lasts across the waits.
Routine TrailerLoadingRoutine(std::optional<FriendData> host) {
    AdMgr::HideBanner();
    const double start = Time::Now();
    co_await NextFrame();
    co_await UIMgr::Instance->lobby->ReleaseCaches();
    UIMgr::Instance->lobby->Close();
    UIMgr::Instance->trailer->Open(std::move(host));
    // The loading screen stays up for the least time in all, the release included.
    const double remaining = Panel_Lobby::kLoadingSeconds - (Time::Now() - start);
    // A release that took 0.7 seconds leaves 1.3 to wait; one that took 2.5 leaves nothing, and
    // the screen goes at once.
    if (remaining >= 0) co_await Seconds(static_cast<float>(remaining));
    UIMgr::Instance->loading->FadeAndClose();
}

// A line stage goes on from where it was left; a lesson among them begins again from its first step, as the other
// worlds' stages do.
std::string ResumeOffer() {
    const bool isSaved = UserInfo::ContinueWorld == LocalData::StageModeValue::WoolMode &&
                         !StageTutorials::CheckTutorialMode(UserInfo::ContinueStageId);
    return fmt::format("{}\n\n<color={}>{}</color>",
                       DataMgr::GetString(isSaved ? "_stage_reconnect_guide_1" : "_stage_reconnect_guide_0"),
                       isSaved ? "#0000ff" : "#ff0000",
                       DataMgr::GetString(isSaved ? "_stage_reconnect_saved" : "_stage_reconnect_warning"));
}

void GiveUpStage() {
    UserInfo::GameContinue = false;
    // The exchange clears the saved id and still sends the old one. The attendance check follows
    // here because Open skips it while a stage is on offer.
    NWMgr::senderM->PlayedStageReset(std::exchange(UserInfo::ContinueStageId, UserInfo::kNoStage));
    UserInfo::CheckAttendanceAndNotice();
}

}  // namespace

void Panel_Lobby::OnLoad() {
    for (int index = 0; index < pageSlots.size(); ++index) {
        // Slots without a Lobby_TabPanel are passed over.
        if (Lobby_TabPanel* page = TabPanel(index)) page->node->visible = index == LobbyPage::WorldMap;
    }
}

bool Panel_Lobby::Open(bool mustOpen) {
    const LocalData::StageModeValue world = UserInfo::StageModeValue();
    const bool wasShown = !Activate();
    SystemUI::SetTouchFXScale(1, 1, 1);
    UIMgr::Instance->mainBG->SetActive(true);
    // Raised before the early return, so that listeners learn the world even when the lobby was
    // already showing.
    QFStateBar::LobbyOpen.Raise(world, true);
    if (wasShown && !mustOpen) return false;

    UIMgr::Instance->BGColorChange(UIMgr::BGColorType::Normal, false);
    UIMgr::StateBar->SetWorldCheckIcon(world);
    SystemUI::SwitchTouchFX(true);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->SetFadeBgmVolume(1);
    UIMgr::Instance->OpenPanel(this);

    UIMgr::StateBar->Replace();
    for (const int index : kPagesWithPictures) {
        if (Lobby_TabPanel* page = TabPanel(index)) page->Replace();
    }

    if (UserInfo::GameContinue) {
        ReConnectStage();
    } else {
        UnseenPurchase::ShowIfBooked(UserInfo::CheckAttendanceAndNotice);
        lobbyTutorial->LobbyTutorialCheck(world, true);
    }
    return true;
}

bool Panel_Lobby::Close() {
    SystemUI::SwitchTouchFX(false);
    return PanelBase::Close();
}

void Panel_Lobby::LobbyAlarmCheck() {
    // Both alarms are set from scratch each time, so a dot also goes out once no gift is ready.
    UIMgr::Instance->SetAlarm("collection", std::ranges::any_of(UserInfo::collectionInfos, IsCollectionGiftReady));
    UIMgr::Instance->SetAlarm("yarnbook", IsMainYarnGiftReady());
}

void Panel_Lobby::OnVisibleTab(int index) {
    // QFMainTab calls this or OnNotVisibleTab for every tab at each change of position; the
    // IsVisible test lets a page's hook run only when its state really changes.
    if (Lobby_TabPanel* page = TabPanel(index); page && !page->IsVisible()) page->OnVisible();
}

void Panel_Lobby::OnNotVisibleTab(int index) {
    if (Lobby_TabPanel* page = TabPanel(index); page && page->IsVisible()) page->OnNotVisible();
}

void Panel_Lobby::GameStart(GameMode gameMode, Action onClose) {
    GamePlayInfo::GameMode = gameMode;
    Close();
    UIMgr::Instance->game->Open();
    // Set on every start, so an empty action replaces the one from an earlier play.
    UIMgr::Instance->game->onClose = std::move(onClose);
}

void Panel_Lobby::ReConnectStage() {
    if (!UserInfo::GameContinue) return;
    // An answer that is neither Ok nor Cancel changes nothing: GameContinue stays set and a later
    // full opening asks again. WhileAlive drops an answer that comes after the lobby is gone.
    SystemUI::ShowPopup(ResumeOffer(), SystemPopup::Type::OkCancel, WhileAlive(this, [this](SystemUI::Answer answer) {
                            if (answer == SystemUI::Answer::Ok) ResumeStage();
                            if (answer == SystemUI::Answer::Cancel) GiveUpStage();
                        }));
}

void Panel_Lobby::ResumeStage() {
    const ChapterStage place = DataMgr::GetChapterStageValue(UserInfo::ContinueStageId);
    UserInfo::chapterIdx = place.chapter;
    UserInfo::stageIdx = place.stage;
    const StagePtr stageData = DataMgr::GetStageData(UserInfo::ContinueStageId);
    // The stage is put in place before the request, since LoadAndStartStage takes no stage and
    // plays what is held here.
    GamePlayInfo::SetStageData(*stageData);
    GamePlayInfo::SetFrameDatas({stageData->frameData}, true);

    // A refusal leaves the offer standing, without a word.
    Request(NWMgr::senderM->StageStart(UserInfo::ContinueStageId, false))
        .Within(kStageStartPatience)
        .OnRefused(StageEntry::NoteStageInPlay)
        .Then([self = Ref(this)](const OneMessage& reply) {
            // The reply may come after the lobby was closed or destroyed. The records are kept in
            // either case, but play starts only from a lobby that is alive and active.
            StageEntry::NoteStageInPlay(reply);
            WorldProgress::LastStarted(UserInfo::ContinueStageId) = UserInfo::ContinueStageId;
            if (self && self->IsActive()) self->LoadAndStartStage();
        });
}

void Panel_Lobby::LoadAndStartStage(GameMode gameMode, Action onClose) {
    UIMgr::Instance->loading->OpenWithAction(WhileAlive(this, [=, this, onClose = std::move(onClose)] {
        Routine::Run(this, LoadingRoutine(kLoadingSeconds, gameMode, onClose));
    }));
}

Routine Panel_Lobby::LoadingRoutine(float baseTime, GameMode gameMode, Action onClose) {
    // The end is fixed before the release, which therefore counts towards baseTime: with 2
    // seconds, a release of 0.5 leaves 1.5 to wait.
    const double end = Time::Now() + baseTime;
    co_await NextFrame();
    co_await ReleaseCaches();
    co_await Until([end] { return Time::Now() >= end; });
    UIMgr::Instance->loading->FadeAndClose();
    // Comes last because it closes the lobby, on which this routine runs. The fade is not awaited,
    // so the panels change while it begins.
    GameStart(gameMode, std::move(onClose));
}

void Panel_Lobby::EnterTrailer(std::optional<FriendData> host) {
    UIMgr::Instance->loading->OpenWithAction(
        [host = std::move(host)] { Routine::Run(UIMgr::Instance, TrailerLoadingRoutine(host)); });
}

void Panel_Lobby::RemoveAllPooling() {
    for (const int index : kPagesWithPictures) {
        if (Lobby_TabPanel* page = TabPanel(index)) page->RemoveAllPooling();
    }
}

Routine Panel_Lobby::ReleaseCaches() {
    RemoveAllPooling();
    co_await UIMgr::Instance->worldmapScroll->ClearWorldMap();
}

// Scales by a fraction, so 0.5 makes 50 by 30 out of 100 by 60. It must not exceed 1, as the loop
// goes over the source pixels and would leave gaps in a larger target.
Sprite Panel_Lobby::ReduceSprite(const Sprite& sprite, float percent) {
    const Bitmap source = sprite.Pixels();
    const Vec2i size(Vec2(source.Size()) * percent);
    Bitmap reduced(size.x, size.y);
    for (int x = 0; x < source.Width(); ++x) {
        for (int y = 0; y < source.Height(); ++y) {
            const Vec2i to(glm::ceil(Vec2(x, y) * percent));
            // Where several source pixels meet, the last one written stays: at 0.5, columns 1 and
            // 2 both go to 1, and 2 wins. Rounding up sends column 99 of 100 to 50, just past the
            // edge, which Contains drops.
            if (reduced.Contains(to.x, to.y)) reduced.At(to.x, to.y) = source.At(x, y);
        }
    }
    return Sprite(Texture::Create(std::move(reduced), percent == 1 ? Filter::Smooth : Filter::Point));
}
