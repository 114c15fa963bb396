/*
 * Finds a stage's row in one table and starts its script on the host, unless the player's record
 * has that tutorial as ended. The check and the start go through the same lookup, so they agree
 * while the record stands unchanged.
 */
#include "stageflow/tutorials/StageTutorials.h"

#include "stageflow/tutorials/Scripts.h"
#include "state/UserInfo.h"

namespace {

struct Entry {
    int stage;
    TutorialType type;
    Lesson::Script script;
};

constexpr Entry kLessons[] = {
    {0, TutorialType::SpeedStage_1, Scripts::CoinsTimeAndCombos},
    {1, TutorialType::SpeedStage_2, Scripts::CoinsOnTheBoard},
    {40, TutorialType::SpeedStage_41, Scripts::Rocks},
    {10000, TutorialType::ItemStage_1, Scripts::Bombs},
    {10002, TutorialType::ItemStage_3, Scripts::Synergy},
    {20000, TutorialType::LineStage_1, Scripts::JoinAndUndo},
    {20001, TutorialType::LineStage_2, Scripts::HintsAndZoom},
};

const Entry* DueAt(int stage) {
    const Entry* entry = std::ranges::find(kLessons, stage, &Entry::stage);
    // A stage without a row gives the end of the table, which is tested first because it must not
    // be read.
    return entry != std::end(kLessons) && !UserInfo::tutorialModule.IsTutoEnd(entry->type) ? entry : nullptr;
}

}  // namespace

bool StageTutorials::CheckTutorialMode(int stage) {
    return DueAt(stage) != nullptr;
}

void StageTutorials::Begin(int stage, Panel_Game& panel, Node& host) {
    if (const Entry* entry = DueAt(stage)) host.Add<Lesson>(panel, entry->type)->Teach(entry->script);
}
