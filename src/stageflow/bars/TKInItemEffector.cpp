/*
 * Shows an item's icon for a moment, then sends one trail for each use to the target button.
 * SetEffect fills in the icon and count and starts FlyIn, which calls Launch in turn and waits
 * until the trails have reported their arrival. Stop ends the routine and destroys what is still
 * in `trails`.
 */
#include "stageflow/bars/TKInItemEffector.h"

#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "ui/IconMgr.h"
#include "ui/effects/EffectAmtCtrl.h"

REGISTER_COMPONENT(TKInItemEffector);

namespace {

constexpr float kSecondsOnShow = 0.5f;
constexpr float kSecondsBetweenTrails = 0.15f;
constexpr float kTrailSpeed = 12;
constexpr float kTrailCurve = -0.5f;

EffectAmtCtrl* PlayAt(const char* effect, Node* parent, Vec2 position) {
    auto* instance = Templates::Instantiate<EffectAmtCtrl>(effect, parent);
    instance->SetEffect(position);
    return instance;
}

}  // namespace

void TKInItemEffector::SetIcon(int itemId) {
    imgIcon->SetSprite(IconMgr::GetSmallIcon(itemId));
}

void TKInItemEffector::SetEffect(float delay, int itemId, int itemCount, bool hideCount, Node* target, Action onEnd) {
    SetIcon(itemId);
    txtCount->SetText(hideCount ? "" : Format("x{0}", itemCount));
    effectDis = Routine::Run(this, FlyIn(delay, itemCount, hideCount, target, std::move(onEnd)));
}

void TKInItemEffector::Stop() {
    // The routine is cancelled first, so that it can launch no more trails while the list is
    // cleared.
    effectDis.Cancel();
    SetActive(false);
    for (const Ref<Node>& trail : std::exchange(trails, {})) {
        if (trail) trail->Destroy();
    }
}

Routine TKInItemEffector::FlyIn(float delay, int itemCount, bool hideCount, Ref<Node> target, Action onEnd) {
    co_await Seconds(delay);
    if (hideCount) PlayAt("effect/yarn_itemicon_eff", target, node->WorldPosition());
    // The routine starts before the effector is shown and goes on after the last launch has hidden
    // it.
    SetActive(true);
    SoundMgr::Play("itemPop");
    co_await Seconds(kSecondsOnShow);

    const auto arrivals = std::make_shared<int>(0);
    // With 3 uses the label goes 2, 1, 0 as the trails leave 0.15 s apart. At 0 the effector hides
    // at once, with no pause after the last trail.
    for (int left = itemCount - 1; left >= 0; --left) {
        Launch(target, [arrivals] { ++*arrivals; });
        txtCount->SetText(std::to_string(left));
        SetActive(left > 0);
        if (left > 0) co_await Seconds(kSecondsBetweenTrails);
    }
    // Trails fly at a fixed speed, so their time depends on the distance; arrivals are therefore
    // counted and not timed. The counter is shared because the callbacks of the trails hold it
    // too.
    co_await Until([=] { return *arrivals == itemCount; });
    Call(onEnd);
}

void TKInItemEffector::Launch(Node* target, Action onArrival) {
    const Vec2 from = node->WorldPosition();
    EffectAmtCtrl* trail = PlayAt("effect/ItemIcon_trail", target, from);
    trail->node->GetInChildren<Image>()->SetSprite(imgIcon->GetSprite());
    trails.emplace_back(trail->node);

    const auto arrive = [button = Ref(target), onArrival = std::move(onArrival)] {
        // The button may be gone or hidden by now. Only the burst is skipped then; the arrival
        // must still be reported, or FlyIn would wait for ever.
        if (button && button->ActiveInHierarchy()) PlayAt("effect/Item_plus_eff", button, button->WorldPosition());
        onArrival();
    };
    trail->MoveBezierCurveFixSpeed(from, target->WorldPosition(), kTrailSpeed, CoroutineWaiter::GetWaiter(arrive),
                                   kTrailCurve, true);
}
