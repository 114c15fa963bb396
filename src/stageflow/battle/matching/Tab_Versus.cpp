/*
 * Leads from a mode's button to the play panel by way of two servers. MatchingJoin asks for a
 * match, OnMatchingCompletion stores the battle server's address and the room, and then Connect,
 * the version check, BattleJoin and Enter follow in turn. ResumeBattle steps in at Connect, so the
 * address and RoomId must already be there. UserInfo::VersusContinue tells a resumption from a new
 * match wherever the two part. The server callbacks are wrapped in WhileAlive, which ties them to
 * the life of this page.
 */
#include "stageflow/battle/matching/Tab_Versus.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/battle/matching/MatchSetup.h"
#include "stageflow/battle/matching/Pop_MatchingWaite.h"
#include "state/UserInfo.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Tab_Versus);

namespace {

constexpr int kStageBeforeSurvival = 19;
constexpr const char* kUnreachable = "_versus_unreachable";

}  // namespace

void Tab_Versus::OnLoad() {
    btnP20->onClick.Add(this, [this] { MatchingJoin(OneMessage::P20_MODE); });
    btnCP_Division->onClick.Add(this, [this] {
        // Without one YelFuzzet no popup opens and no request is sent.
        if (UserInfo::CheckHavePoint(ItemID::YelFuzzet, 1, true)) MatchingJoin(OneMessage::C4_MODE);
    });
    // Registered once for the life of the page, unlike the two handlers that each MatchingJoin
    // registers and StopWaiting removes.
    NWMgr::mainReader.RegistFunc(OneMessage::MATCHINGCANCEL,
                                 WhileAlive(this, std::bind_front(&Tab_Versus::OnMatchingCancel, this)));
}

void Tab_Versus::OnVisible() {
    const bool unlocked = UserInfo::IsClearStage(kStageBeforeSurvival);
    // Until the survival opens, its condition stands in the place of the button.
    p20Condition->SetActive(!unlocked);
    btnP20->SetActive(unlocked);
    Lobby_TabPanel::OnVisible();
}

void Tab_Versus::Waite(bool waite) {
    Navigation::Current().SlideLobbyBars(!waite);
    // The unlock is checked again here, or the end of a wait would show the button beside its
    // unmet condition.
    btnP20->SetActive(!waite && UserInfo::IsClearStage(kStageBeforeSurvival));
}

void Tab_Versus::MatchingJoin(GameMode gameMode) {
    Pop_MatchingWaite* popup = UIMgr::Instance->matchingWaite.Get();
    // This only sends the request. The popup closes when the server's answer reaches
    // OnMatchingCancel.
    popup->OnCancel = [] { NWMgr::senderM->MatchingCancel(); };
    popup->Open_Fade(Dim::Clear);
    UserInfo::TimeSync();

    // A lost reply leaves the popup waiting, as the rest of the matchmaking does; its cancel button is the way out.
    Request(NWMgr::senderM->MatchingJoin(gameMode))
        .InBackground()
        .OnRefused(WhileAlive(this, [this](const OneMessage&) { Fail("_faield_enter_mq"); }))
        .Then(nullptr);
    NWMgr::mainReader.RegistFunc(OneMessage::MATCHINGPLAYERS,
                                 WhileAlive(this, std::bind_front(&Tab_Versus::OnMatchingPlayers, this)));
    NWMgr::mainReader.RegistFunc(true, OneMessage::MATCHINGCOMPLETION,
                                 WhileAlive(this, std::bind_front(&Tab_Versus::OnMatchingCompletion, this)));
}

void Tab_Versus::OnMatchingPlayers(const OneMessage& message) {
    if (message.result() != OneMessage::RESULT_SUCCESS) return;
    GamePlayInfo::SetPlayerInfo(message.matchingplayers().players());
    // During the wait the places fill in list order; Enter later shows the same popup by idx.
    UIMgr::Instance->matchingWaite->SetUserInfo(true, false);
}

void Tab_Versus::OnMatchingCompletion(const OneMessage& message) {
    if (message.result() != OneMessage::RESULT_SUCCESS) return;
    NWMgr::mainReader.DelFunc(OneMessage::MATCHINGPLAYERS);  // a late list would replace the players of the battle

    const OneMessage::MatchingCompletion& room = message.matchingcompletion();
    // Connect takes no address and BattleJoin reads RoomId, so all of these are stored before the
    // call below.
    NWMgr::iP_Port._BSIp = room.ip();
    NWMgr::iP_Port._BSDomain = room.domain();
    NWMgr::iP_Port._BSPort = room.port();
    GamePlayInfo::RoomId = room.roomid();
    GamePlayInfo::SetPlayerInfo(room.players());
    Connect();
}

void Tab_Versus::OnMatchingCancel(const OneMessage& message) {
    // A cancel that arrives while the game is active is ignored, since StopWaiting would clear the
    // players of the running battle.
    if (message.result() == OneMessage::RESULT_SUCCESS && !UIMgr::Instance->game.IsActive()) StopWaiting();
}

void Tab_Versus::ResumeBattle() {
    // Enter or EndResumption takes this down again, and both do so only while VersusContinue is
    // set.
    SystemUI::SetLoading(true);
    Connect();
}

void Tab_Versus::Connect() {
    // Accepts whatever arguments it is called with, so that one callback serves both a failed
    // connection and a lost request.
    const auto lost = WhileAlive(this, [this](auto...) { OutOfReach(); });
    const auto checkVersion = WhileAlive(this, [this, lost] {
        Request(NWMgr::senderB->BVersioncheck(kProtocolVersion))
            .InBackground()
            .OnRefused(WhileAlive(this, [this](const OneMessage&) { GiveUp(); }))
            .OnLost(lost)
            .Then(WhileAlive(this, [this](const OneMessage&) { BattleJoin(); }));
    });
    NWMgr::BattleServerConnect(checkVersion, lost);
}

void Tab_Versus::BattleJoin() {
    Request(NWMgr::senderB->Battlejoin(UserInfo::Uuid(), GamePlayInfo::RoomId))
        .InBackground()
        .OnRefused(WhileAlive(this,
                              [this](const OneMessage& reply) {
                                  // The battle is over: its server has nothing more to say, nor has the game.
                                  if (reply.result() == OneMessage::RESULT_PLAYTIMEOUT) return GiveUp();
                                  // The battle server stays connected: another room may follow.
                                  ClosePopup();
                                  // Unlike GiveUp, this path leaves the connection and
                                  // GamePlayInfo's players alone. For a new match, closing the
                                  // popup is all that happens.
                                  EndResumption();
                              }))
        .OnLost(WhileAlive(this, [this](ResultCode) { OutOfReach(); }))
        .Then(WhileAlive(this, [this](const OneMessage& reply) { Enter(reply.battlejoin()); }));
}

void Tab_Versus::OutOfReach() {
    // A late reply still leads in.
    if (UserInfo::VersusContinue) Fail(kUnreachable);
}

void Tab_Versus::Enter(const OneMessage::BattleJoin& join) {
    // Comes first because the popup and GameStart below work from GamePlayInfo. On false nothing
    // has been written, and Fail returns to the lobby.
    if (!MatchSetup::Apply(join)) return Fail(kUnreachable);

    const bool resuming = UserInfo::VersusContinue;
    if (resuming) SystemUI::SetLoading(false);
    Pop_MatchingWaite* popup = UIMgr::Instance->matchingWaite.Get();
    // A resumption has had no popup so far, so it is opened here for both ways in. It has to cover
    // the screen before the play panel is set up.
    popup->Open_Fade(Dim::Clear);
    popup->BanCancel = true;
    // A resumption skips the opening animation of the avatars. The places now follow each player's
    // idx.
    popup->SetUserInfo(!resuming, true);
    // This only starts a coroutine, which waits before it uncovers anything, so GameStart below
    // runs while the popup still covers the screen.
    popup->CloseAnimation();

    SystemUI::Log("P20 Start : {0}", UserInfo::stageTotalIdx());
    Navigation::Current().GameStart(GamePlayInfo::GameMode, {});
}

void Tab_Versus::Fail(const char* toastKey) {
    GiveUp();
    SystemUI::ShowToast(DataMgr::GetString(toastKey));
}

void Tab_Versus::GiveUp() {
    NWMgr::BattleServerDisConnect();
    StopWaiting();
    EndResumption();
}

void Tab_Versus::EndResumption() {
    // Reading and clearing the flag in one step makes this do nothing for a new match, or when
    // called twice for one resumption.
    if (!std::exchange(UserInfo::VersusContinue, false)) return;
    SystemUI::SetLoading(false);
    Navigation::Current().ShowPage(LobbyPage::WorldMap);
}

void Tab_Versus::StopWaiting() {
    NWMgr::mainReader.DelFunc(OneMessage::MATCHINGPLAYERS);
    NWMgr::mainReader.DelFunc(OneMessage::MATCHINGCOMPLETION);
    GamePlayInfo::PlayerInfos.clear();
    ClosePopup();
}

void Tab_Versus::ClosePopup() {
    // Close(true) would only press the cancel button and leave the popup open. A resumption that
    // fails before Enter may find no popup to close.
    if (Pop_MatchingWaite* popup = UIMgr::Instance->matchingWaite.IfActive()) popup->Close(false);
}
