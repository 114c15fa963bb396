/*
 * Shows the result of a custom stage and animates its payout. Open queues a check mark for each
 * goal that was met and reads the totals from the reply, and the routine given to Open_Bubble then
 * sends two trails from each queued mark to the counters. ShowChecks must come before TakeRewards,
 * which decides by the queue whether there will be flights. With an empty queue the counters show
 * the totals at once.
 */
#include "stageflow/popups/Pop_CustomResult.h"

#include "engine/core/Random.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"
#include "ui/effects/EffectAmtCtrl.h"

REGISTER_COMPONENT(Pop_CustomResult);

namespace {

constexpr float kFlightSeconds = 0.5f;
// A trail leaves up and to the left, somewhere within these bounds, and comes in from above on the right.
constexpr Rect kTakeOff{{100, 250}, {300, 400}};
constexpr Vec2 kPassApproach{600, 500};
constexpr Vec2 kVoravaApproach{300, 500};

Vec2 RandomTakeOff() {
    const float left = Random::Looks().Range(kTakeOff.min.x, kTakeOff.max.x);
    return {-left, Random::Looks().Range(kTakeOff.min.y, kTakeOff.max.y)};
}

// The middle two points are offsets from the ends: a counter at (400, 800) with an approach of
// (600, 500) gives a control point at (1000, 1300). The counter's position is read on every call,
// so the curve still ends there if the counter moves.
void PlaceOnCurve(Node& trail, Vec2 start, Vec2 takeOff, Vec2 approach, const Node& counter, float t) {
    const Vec2 end = counter.WorldPosition();
    trail.SetWorldPosition(EffectAmtCtrl::GetPointOnBezierCurve(start, start + takeOff, end + approach, end, t));
}

}  // namespace

void Pop_CustomResult::Open(const OneMessage::CustomStageClear* reply, const OneMessage::CustomStageDetail& stageDetail,
                            const StageOutcome& outcome, AnswerCallback answer) {
    ShowAdIfDue(UserInfo::CustomPlayGameCnt);
    // Marks left from an earlier result would otherwise fly again. After a failure the queue stays
    // empty and FlyAll ends without a flight.
    fxRectQueue.clear();
    Open_Bubble(Dim::Normal, [this] { activeFlight = Start(FlyAll()); });
    txtStageName->SetText(stageDetail.name());
    ShowVerdict(reply != nullptr);
    if (reply) {
        ShowGoals(outcome);
        ShowChecks(outcome);
        TakeRewards(*reply);
    }
    Answer = std::move(answer);
}

void Pop_CustomResult::ShowChecks(const StageOutcome& outcome) {
    const std::array earned{outcome.TimeMedal(), outcome.CoinMedal(), outcome.ScoreMedal()};
    for (int i = 0; i < std::ssize(earned); ++i) {
        imgChecks[i]->SetActive(earned[i]);
        if (earned[i]) fxRectQueue.emplace_back(imgChecks[i]);
    }
}

void Pop_CustomResult::TakeRewards(const OneMessage::CustomStageClear& reply) {
    totalPassPoint = reply.getexp();
    totalVorava = 0;
    for (const ItemContent& item : reply.item()) {
        if (item.id() == ItemID::Vorava) totalVorava = item.number();
        if (IsGift(item.id())) AddGift(item);
    }
    // A reply without items has nothing to fly for, even if goals were met.
    if (reply.item().empty()) fxRectQueue.clear();
    if (fxRectQueue.empty()) ShowCounters(totalPassPoint, totalVorava);
}

Routine Pop_CustomResult::FlyAll() {
    const int totalCount = static_cast<int>(fxRectQueue.size());
    for (int arrived = 1; arrived <= totalCount; ++arrived) {
        co_await FlyFrom(fxRectQueue[arrived - 1]->WorldPosition());
        // Division rounds down, so the last arrival shows the exact total: 100 over three flights
        // steps through 33, 66 and 100.
        const auto share = [=](int total) { return arrived == totalCount ? total : total / totalCount * arrived; };
        ShowCounters(share(totalPassPoint), share(totalVorava));
        SoundMgr::Play("coin");
        for (Particles* sparkle : parChecks) sparkle->Play();
    }
}

Routine Pop_CustomResult::FlyFrom(Vec2 start) {
    // Drawn once per flight and captured by value. Drawing them inside `place`, which runs for
    // every step of the animation, would make the trails jump.
    const Vec2 passTakeOff = RandomTakeOff();
    const Vec2 voravaTakeOff = RandomTakeOff();
    const auto place = [=, this](float t) {
        PlaceOnCurve(*parChecksTrail[0]->node, start, passTakeOff, kPassApproach, *rectPass, t);
        PlaceOnCurve(*parChecksTrail[1]->node, start, voravaTakeOff, kVoravaApproach, *rectVorava, t);
    };
    // The trails still stand at the counters after an earlier flight, so they are moved to the
    // start before they begin to emit.
    place(0);
    for (Particles* trail : parChecksTrail) trail->Play();
    co_await Animate(kFlightSeconds, place);
    for (Particles* trail : parChecksTrail) trail->Stop();
}

void Pop_CustomResult::OnButtonOk() {
    // Stops the flights first, so that no later arrival changes the counters or plays the coin
    // once the player has confirmed.
    activeFlight.Cancel();
    ResultPopup::OnButtonOk();
}
