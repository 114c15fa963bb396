/*
 * Runs a small state machine on a per-frame timer. UpdateYarnEmoji starts it with the icon, Tick
 * counts down and moves it on to silence and then to speech, and the end of the bubble's tween
 * leads back to the icon. A tap shortens the countdown and may send a petting request, whose reply
 * puts the mood picture back.
 */
#include "trailer/scene/YarnReactions.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "data/YarnGrowth.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "yarn/YarnRequests.h"

REGISTER_COMPONENT(YarnReactions);

namespace {

constexpr float EMOJI_DURATION = 5;
constexpr float DIALOG_COOLDOWN_MIN = 5;
constexpr float DIALOG_COOLDOWN_MAX = 10;
constexpr float COOLDOWN_DECREASE = 0.5f;
// Indexed by mood; the middle one, 2, has no sound.
constexpr std::array<const char*, 5> kMoodSounds{"veryBad", "bad", nullptr, "good", "veryGood"};

}  // namespace

bool YarnReactions::CanPet(int yarnId, int carIndex) {
    const auto yarn = UserInfo::TryGetUserYarn(yarnId);
    return yarn && yarn->favorability < Define::Max_Favorability && UserInfo::userFavorabilityData.CanTrailer(carIndex);
}

int YarnReactions::MoodOf(YarnRate rate, int score) {
    const auto& thresholds = Define::Yarn_Feel_Value.at(TKUtility::YarnRateToIndex(rate));
    // Counts the thresholds strictly below the score: with 10, 20, 30 and 40, a score of 20 gives
    // 1 and 21 gives 2.
    return static_cast<int>(std::ranges::count_if(thresholds, [&](int threshold) { return threshold < score; }));
}

void YarnReactions::OnLoad() {
    yarnEmoji->SetTarget(room->placeYarn->node);
    yarnDialog->SetTarget(room->placeYarn->node);
    yarnEmoji->onClickBtn->onClick.Add(this, &YarnReactions::YarnTouch);
}

void YarnReactions::UpdateYarnEmoji(int score, bool withSound) {
    Stop();
    const auto yarn = UserInfo::TryGetUserYarn(room->placeYarn->ID());
    if (!yarn || !Running()) return;
    // Set before the change of state, which draws the icon from it.
    mood = MoodOf(yarn->Rate(), score);
    if (withSound && kMoodSounds.at(mood)) SoundMgr::Play(kMoodSounds.at(mood));
    YarnChangeState(YarnState::Emoji);
    emojiLogic = Timers::EveryFrame(this, [this] { Tick(); });
}

void YarnReactions::Stop() {
    emojiLogic.Cancel();
    yarnDialog->StopDialog();
    yarnEmoji->SetActiveEmoji(false);
}

void YarnReactions::Tick() {
    // Speech has no time limit here: the countdown may run below zero until the tween ends, and
    // entering Emoji sets it anew.
    if (yarnState == YarnState::Dialog || yanrActionCoolDown > 0) {
        yanrActionCoolDown -= Time::Delta();
    } else {
        YarnChangeState(yarnState == YarnState::Emoji ? YarnState::DialogWaiting : YarnState::Dialog);
    }
}

void YarnReactions::YarnChangeState(YarnState state) {
    const auto yarn = UserInfo::TryGetUserYarn(room->placeYarn->ID());
    // The state stays as it was, so a Tick whose countdown has run out tries again on the next
    // frame.
    if (!yarn) return;
    yarnState = state;
    yarnEmoji->SetActiveEmoji(state == YarnState::Emoji);
    switch (state) {
        case YarnState::Dialog: return Speak(*yarn);
        case YarnState::DialogWaiting:
            yanrActionCoolDown = Random::Looks().Range(DIALOG_COOLDOWN_MIN, DIALOG_COOLDOWN_MAX);
            return;
        case YarnState::Emoji:
            yanrActionCoolDown = EMOJI_DURATION;
            yarnDialog->StopDialog();
            yarnEmoji->SetEmoji(mood);
            // Comes after SetEmoji, so that the invitation to pet replaces the mood picture.
            if (CanPet(yarn->ID(), room->carIndex)) yarnEmoji->SetFavorability();
            return;
    }
}

void YarnReactions::Speak(const UserYarnData& yarn) {
    const int line = Random::Looks().Range(0, yarn.DialogUnLockCount());
    if (line < yarn.EmoticonUnLockCount()) room->placeYarn->PlayEmoticon(line);
    yarnDialog->PlayDialog(DataMgr::GetString(fmt::format("_yarn_dialogue_{0}_{1}", yarn.ID(), line)),
                           [this] { YarnChangeState(YarnState::Emoji); });
}

void YarnReactions::YarnTouch() {
    // Applies even when petting is not possible: an icon with 2 seconds left has 1.5 after a tap.
    yanrActionCoolDown -= COOLDOWN_DECREASE;
    const int yarnId = room->placeYarn->ID();
    if (!CanPet(yarnId, room->carIndex)) return;

    Request(NWMgr::senderM->YarnFavorability(yarnId, YarnGrowth::TrailerTouch, room->carIndex))
        .Then([self = Ref(this)](const OneMessage& reply) {
            // The reply is applied first, so the petting counts even if this component is gone by
            // then.
            if (!YarnRequests::ApplyFavorability(reply.yarnfavorability()) || !self || !self->Running()) return;
            self->effects->PlayFavorability(self->room->placeYarn->node->WorldPosition());
            self->yarnEmoji->SetEmoji(self->mood);
        });
}
