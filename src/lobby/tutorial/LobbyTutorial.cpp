/*
 * Finds the lesson that is due in the world just entered, and plays its script once the lobby has
 * come to rest. A change of world arrives at LobbyTutorialCheck, which goes either through the two
 * skip questions or straight to StartTutorial. DueStep makes the choice from the lesson table, the
 * cleared-stage index and the record of finished steps, and it keeps no state, so it can be asked
 * ahead of the start.
 */
#include "lobby/tutorial/LobbyTutorial.h"

#include "data/DataMgr.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/WorldmapScroll.h"
#include "lobby/tutorial/TutorialScripts.h"
#include "net/NWMgr.h"
#include "net/NWMgrSender.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(LobbyTutorial);

namespace {

using StageMode = LobbyTutorial::StageMode;

constexpr int kCalmFrames = 3;  // longer than the map takes to rebuild, or one notice to bring up the next

struct Lesson {
    StageMode world;
    TutorialType step;
    int dueAt;  // the world's cleared-stage index
};

// The order within a world matters, as DueStep stops at the first unfinished entry. A dueAt of -1
// is met before any stage is cleared, and 9 once the tenth is.
constexpr Lesson kLessons[] = {
    {StageMode::SpeedMode, TutorialType::SpeedWorld_0, -1},  {StageMode::SpeedMode, TutorialType::SpeedWorld_10, 9},
    {StageMode::SpeedMode, TutorialType::SpeedWorld_20, 19}, {StageMode::ItemMode, TutorialType::ItemWorld_0, -1},
    {StageMode::ItemMode, TutorialType::ItemWorld_3, 2},     {StageMode::ItemMode, TutorialType::ItemWorld_20, 19},
    {StageMode::ItemMode, TutorialType::ItemWorld_40, 39},   {StageMode::ItemMode, TutorialType::ItemWorld_100, 99},
    {StageMode::WoolMode, TutorialType::LineWorld_0, -1},    {StageMode::WoolMode, TutorialType::LineWorld_1, 0},
    {StageMode::WoolMode, TutorialType::LineWorld_2, 1},     {StageMode::WoolMode, TutorialType::LineWorld_3, 19},
};

int ClearedStage() {
    return UserInfo::StageModeReturn(UserInfo::ClearedSpeedStage, UserInfo::CleardItemStage, UserInfo::CleardLineStage);
}

bool IsLobbyCalm() {
    const UIMgr& manager = *UIMgr::Instance;
    return !manager.worldmapScroll->IsAnimating() && !manager.HasPopup() && !SystemUI::IsLoading();
}

void SendSkipAnswer(bool isSkip) {
    Request(NWMgr::senderM->SkipTutorial(isSkip)).Then([](const OneMessage& reply) {
        // Items and finished steps change when the reply arrives, not at the call, so a lesson
        // started right after sending is still chosen from the old record.
        UserInfo::AddItems(reply.skiptutorial().item());
        UserInfo::SkipTutorial = false;
        UserInfo::tutorialModule.SetTutorial(reply.skiptutorial().skipbit());
        // The reply may come when the UI is gone. After a skip no script presents the yarn that
        // LobbyTutorialCheck may have hidden, so it is shown here.
        if (UIMgr::Instance && reply.skiptutorial().isskp()) {
            UIMgr::Instance->worldmapScroll->playerYarn->SetRevealed(true);
        }
    });
}

void Ask(const char* textKey, const char* okKey, const char* cancelKey, SystemUI::AnswerCallback onAnswer) {
    SystemUI::ShowPopup({.buttonType = SystemPopup::Type::OkCancel,
                         .title = DataMgr::GetString("_common_alarm"),
                         .content = DataMgr::GetString(textKey),
                         .strBtnOk = DataMgr::GetString(okKey),
                         .strBtnCancel = DataMgr::GetString(cancelKey)},
                        std::move(onAnswer));
}

}  // namespace

void LobbyTutorial::OnLoad() {
    QFStateBar::updateStageMode.Add(this, &LobbyTutorial::LobbyTutorialCheck);
}

void LobbyTutorial::LobbyTutorialCheck(StageMode world, bool change) {
    if (!change) return;
    // The first lesson presents the player's yarn; until then the map shows its stage without it.
    const auto& map = UIMgr::Instance->worldmapScroll;
    if (map && DueStep(world, ClearedStage(), UserInfo::tutorialModule) == TutorialType::LineWorld_0) {
        map->playerYarn->SetRevealed(false);
    }
    UserInfo::SkipTutorial ? OfferSkip(world) : StartTutorial(world);
}

void LobbyTutorial::OfferSkip(StageMode world) {
    Ask("_tutorial_skip_msg1", "_progress", "_skip", WhileAlive(this, [this, world](SystemUI::Answer answer) {
            // Any answer but Ok leads to the second question, and any but Ok there leads back
            // here, so the player leaves the pair by an Ok.
            if (answer != SystemUI::Answer::Ok) return ConfirmSkip(world);
            SendSkipAnswer(false);
            StartTutorial(world);
        }));
}

void LobbyTutorial::ConfirmSkip(StageMode world) {
    // Ok is the skip here, whereas in the first question it means going on with the tutorial.
    Ask("_tutorial_skip_msg2", "_skip", "_btn_cancel", WhileAlive(this, [this, world](SystemUI::Answer answer) {
            answer == SystemUI::Answer::Ok ? SendSkipAnswer(true) : OfferSkip(world);
        }));
}

// The item world's steps come strictly in turn, and each only at its very stage.
std::optional<TutorialType> LobbyTutorial::DueStep(StageMode world, int cleared, const TutorialModule& progress) {
    for (const Lesson& lesson : kLessons) {
        if (lesson.world != world || progress.IsTutoEnd(lesson.step)) continue;
        const bool isDue = world == StageMode::ItemMode ? cleared == lesson.dueAt : cleared >= lesson.dueAt;
        // Returns either way, so a later lesson can't overtake an unfinished one. In the speed
        // world with the first step done, 12 >= 9 makes SpeedWorld_10 due. In the item world with
        // ItemWorld_0 unfinished, index 2 isn't -1, so nothing is due, not even ItemWorld_3.
        return isDue ? std::optional(lesson.step) : std::nullopt;
    }
    return std::nullopt;
}

void LobbyTutorial::StartTutorial(StageMode world) {
    const auto step = DueStep(world, ClearedStage(), UserInfo::tutorialModule);
    // A request made while a lesson waits or plays is dropped, not queued.
    if (step && !running.Active()) running = Start(Play(*step));
}

// The scripts point at the map, so they wait for its animations and for the day's notices.
Routine LobbyTutorial::Play(TutorialType step) {
    // The calm frames must come in a row: after two calm ones a busy one sets the count back to 0,
    // so a short gap between two popups doesn't start the script.
    for (int calm = 0; calm < kCalmFrames; calm = IsLobbyCalm() ? calm + 1 : 0) co_await NextFrame();
    // Awaiting the script keeps the routine running to its end, which is what holds off a second
    // lesson in StartTutorial.
    co_await node->Get<TutorialScripts>()->Script(step);
}
