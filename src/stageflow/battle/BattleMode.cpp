/*
 * Carries a battle from its set-up to the closing of its connection. Handlers registered through
 * Listen run while the mode lives, and OnDestroy removes them. The flag `decided` steers the ways
 * out: before it is set, leaving asks the player and tells the battle server; afterwards the panel
 * simply closes. Subclasses set it through Decide when the result is in, and a server silent for
 * too long sets it too.
 */
#include "stageflow/battle/BattleMode.h"

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/scene/Templates.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"

void BattleMode::Ready() {
    Templates::Instantiate<Button>("battle/btnExit", node)->onClick.Add(this, &BattleMode::OnButtonExit);
    SetUpBattle();
}

void BattleMode::Listen(OneMessage::Type kind, Handler handler) {
    // Remembered so that OnDestroy can take the handler out of the reader, which outlives the
    // mode.
    heardKinds.push_back(kind);
    NWMgr::mainReader.RegistFunc(kind, WhileAlive(this, [handler = std::move(handler)](const OneMessage& message) {
                                     if (message.result() == OneMessage::RESULT_SUCCESS) handler(message);
                                 }));
}

void BattleMode::ListenToResult(std::function<void(const OneMessage::BattleResult&)> handler) {
    NWMgr::OnBattleResult = WhileAlive(this, [handler = std::move(handler)](const OneMessage& message) {
        NWMgr::BattleServerDisConnect();
        NWMgr::mainReader.DelFunc(OneMessage::PLAYDATA);
        if (message.result() == OneMessage::RESULT_SUCCESS) handler(message.battleresult());
    });
}

int BattleMode::RestoreBoard(const std::string& clearData) {
    int count = 0;
    int points = 0;
    // The shorter of the two sizes is the limit: lines beyond the data stay open, and bytes beyond
    // the lines are ignored.
    for (size_t index = 0; index < std::min(clearData.size(), board.model.lineNodes.size()); ++index) {
        if (!clearData[index]) continue;
        LineNode& line = *board.model.lineNodes[index];
        board.completion.LineComplete(line);
        if (line.BlockType() == SpecialBlock::Type::Rock) board.blocks.BreakRockBlock(*line.specialBlock1, false);
        points += DataMgr::RuleData.GetDrawPoint(line.Length());
        ++count;
    }
    // Each line scored by its length alone when it was drawn, but in the survival, which counts no score.
    if (GamePlayInfo::GameMode != OneMessage::P20_MODE) bars.bottomUI_Basic->AddScore(points);
    board.blocks.CheckNatureBreakeRock(count, false);
    // Lowers the counter once by the whole number, so it must hold the full line count before: 120
    // lines with 30 restored leave 90. Calling CompleteNode for the same lines elsewhere would
    // count them twice.
    bars.topUI_Common->CompleteNode(GamePlayInfo::MyPlayerIndex(), count);
    return count;
}

void BattleMode::ShowSurvivalBars() {
    bars.topUI_P20->SetActive(true);
    bars.topUI_P20->Init();
    bars.bottomUI_P20->SetActive(true);
}

void BattleMode::Tick(float seconds) {
    bars.comboCountChecker->ComboTimePasse(seconds);
    bars.comboCountChecker->ComboTimePasse_Quest(seconds);
}

void BattleMode::OnLateUpdate() {
    // The remaining time runs on below zero after the end. At -30,000 ms the battle still waits;
    // at -30,001 it is given up.
    if (!decided && GamePlayInfo::P20_RemainEndMS() < -kLongestSilenceMs) GiveUpSilentBattle();
}

void BattleMode::GiveUpSilentBattle() {
    // First, because it closes open leave questions and keeps OnLateUpdate from coming here again
    // on the next frame.
    Decide();
    panel.SetPlaying(false);
    SystemUI::ShowToast(DataMgr::GetString("_versus_stalled"));
    // Chosen before GiveUp, which closes the panel at once when there is no connection.
    Navigation::Current().ShowPage(LobbyPage::WorldMap);
    GiveUp();
}

void BattleMode::OnButtonExit() {
    if (decided) return void(panel.Close());
    AskToLeave(WhileAlive(this, [this] { GiveUp(); }));
}

Ref<SystemPopup> BattleMode::AskToLeave(Action onOk) {
    // Drops the questions that have closed since, so the list holds just the open ones and the new
    // one.
    std::erase_if(leaveQuestions, [](const Ref<SystemPopup>& question) { return !question; });
    return leaveQuestions.emplace_back(PlayMode::AskToLeave(std::move(onOk)));
}

void BattleMode::Decide() {
    decided = true;
    // The list is emptied before the closing starts, so a question's callback that touches it
    // can't disturb this loop.
    for (const Ref<SystemPopup>& question : std::exchange(leaveQuestions, {})) {
        if (question) question->Close(false);
    }
}

void BattleMode::GiveUp() {
    if (!NWMgr::senderB->IsConnect()) return void(panel.Close());
    Request(NWMgr::senderB->SendBattleOut(GamePlayInfo::RoomId))
        .OnLost(WhileAlive(this, [this](ResultCode) { panel.Close(); }))
        .Then(WhileAlive(this, [this](const OneMessage&) { panel.Close(); }));
}

void BattleMode::LeaveThen(const std::function<void()>& then) {
    // Unlike in GiveUp, `then` is not bound to the mode's life: it has to run even if the mode
    // goes first, and whether the server answers, fails or takes longer than two seconds.
    if (decided || !NWMgr::senderB->IsConnect()) return then();
    Request(NWMgr::senderB->SendBattleOut(GamePlayInfo::RoomId))
        .InBackground()
        .Within(kLeavingPatience)
        .OnFailure([then](ResultCode) { then(); })
        .Then([then](const OneMessage&) { then(); });
}

void BattleMode::OnDestroy() {
    NWMgr::OnBattleResult = nullptr;
    for (const OneMessage::Type kind : heardKinds) NWMgr::mainReader.DelFunc(kind);
    if (NWMgr::IsExists()) NWMgr::BattleServerDisConnect();
}
