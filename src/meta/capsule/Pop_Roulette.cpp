/*
 * Runs the capsule machine as a small state machine around one server request. A draw button ends
 * in Draw, whose reply is booked in UserInfo by Apply before Roll starts any animation, so the
 * show only presents a yarn that the player already has. ROLLING ends with the machine's "capsule"
 * event or a tap, CAPSULE_IDLE with a tap, and CAPSULE_OPENING when the capsule raises onRevealed.
 * A last tap on RESULT clears the capsule and brings back IDLE.
 */
#include "meta/capsule/Pop_Roulette.h"

#include "data/DataMgr.h"
#include "data/ItemKinds.h"
#include "engine/scene/Templates.h"
#include "foundation/SoundMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_Roulette);

namespace {

constexpr double kMachineLandsSeconds = 0.2;
// For this long after the reveal the background takes no taps, so a quick second tap after a skip
// can't dismiss the yarn unseen.
constexpr double kResultLockSeconds = 1.5;
constexpr double kAdTimerSeconds = 60;

// With a maximum of 2, counts of 0 and 1 leave a draw and a count of 2 leaves none.
bool HasAdDraws() {
    return UserInfo::adViewDrawYarn < Define::rouletteAdViewMaxCount;
}

// Results outside this list stay silent here; the buttons are unlocked elsewhere, by the failure
// handler in Draw.
void ExplainRefusal(const OneMessage& reply) {
    const auto toast = [](const char* key) { SystemUI::ShowToast(DataMgr::GetString(key)); };
    switch (reply.result()) {
        case OneMessage::RESULT_ERROR_DATA: return toast("_error_occured");
        case OneMessage::RESULT_ERROR_MAX: return toast("_info_ad_overview");
        case OneMessage::RESULT_MISMATCH_GOLD: return toast("_info_lackVorava");
        case OneMessage::RESULT_MISMATCH_CASH: return toast("_info_lackBeads");
        case OneMessage::RESULT_MISMATCH_YARNDRAWTICKET: return toast("_info_lackItem");
        default: return;
    }
}

// Returns the yarn that was drawn.
std::optional<int> Apply(const OneMessage::YarnDraw& draw) {
    // The count is kept on the client and must rise before RefreshAlarm and CheckAdViewAvailable
    // read it, or both would still offer the spent draw.
    if (draw.drawtype() == static_cast<int>(Pop_Roulette::RouletteType::ADVIEW)) ++UserInfo::adViewDrawYarn;
    Pop_Roulette::RefreshAlarm();

    std::optional<int> yarnId;
    for (const ItemContent& item : draw.item()) {
        const int id = item.id();
        // The reply lists currencies and tickets beside the yarn. Both kinds go through AddItem,
        // and items of any other kind are passed over.
        const bool isCost =
            id == ItemID::Vorava || id == ItemID::Beads || id == ItemID::YarnPick || id == ItemID::YarnPick_Free;
        if (isCost || ItemKinds::IsYarn(id)) UserInfo::AddItem(item);
        // Should a reply hold several yarns, all are added but the last one is shown. With none
        // the result stays empty and no capsule rolls.
        if (ItemKinds::IsYarn(id)) yarnId = id;
    }
    return yarnId;
}

}  // namespace

void Pop_Roulette::RefreshAlarm() {
    if (UIMgr::Instance) UIMgr::Instance->SetAlarm("roulette", HasAdDraws());
}

void Pop_Roulette::OnLoad() {
    btnBG->onClick.Add(this, &Pop_Roulette::OnBGClick);
    btnExit->onClick.Add(this, &Pop_Roulette::OnButtonClose);
    btnInfo->onClick.Add(this, [this] { rateInfo->SetActive(true); });
    rateInfo->onClick.Add(this, [this] { rateInfo->SetActive(false); });
    btnVorava->onClick.Add(this, &Pop_Roulette::DrawWithAdOrVorava);
    btnTicket->onClick.Add(this, &Pop_Roulette::DrawWithTicket);
    btnGem->onClick.Add(this, [this] {
        DrawIfAffordable(RouletteType::BEADS, ItemID::Beads, DataMgr::etcPriceData.rouletteBeadsPrice);
    });
    capsule->onRevealed.Add(this, &Pop_Roulette::ShowResult);
    txtBeadsCost->SetText(Format("{0:#,0}", DataMgr::etcPriceData.rouletteBeadsPrice));
    // UserInfo holds this action, possibly for longer than the popup lives, hence WhileAlive.
    UserInfo::AddDailyRefreshAction("roulette", WhileAlive(this, [this] { CheckAdViewAvailable(); }));
}

// The machine is built anew for each opening and destroyed in OnClosing, while the popup and the
// handlers from OnLoad stay.
void Pop_Roulette::OnOpen() {
    gachamachine = Templates::Instantiate<Rig>("skeleton/pf_gachamachine", trfGachaMachinePos);
    gachamachine->onEvent.Add(this, [this](std::string_view name) {
        if (name == "capsule") DropCapsule();
    });
    gachamachine->PlayThenLoop("01_pageopen", "02_waitloop");
    disposableMuchineDrop = Timers::After(this, kMachineLandsSeconds, [] { SoundMgr::Play("machineAppear"); });

    goBeadsEvent->SetActive(DataMgr::etcPriceData.rouletteEventMark);
    rateInfo->SetActive(false);
    // A popup closed in the middle of a roll keeps its old state, so each opening has to reset it.
    SetState(RouletteState::IDLE);
    CheckAdViewAvailable();
    ShowTickets();
    // Renews the countdown text once a minute, and with it the choice between ad and Vorava.
    disposableAdViewTimer = Timers::Every(this, kAdTimerSeconds, [this] { CheckAdViewAvailable(); });
}

void Pop_Roulette::OnClosing() {
    disposableMuchineDrop.Cancel();
    disposableAdViewTimer.Cancel();
    if (gachamachine) gachamachine->node->Destroy();
}

// One button serves both ad draws and Vorava draws. While ad draws remain it shows the ad icon and
// the free text, and the event mark stays hidden; after that it shows the Vorava price and the
// time left until the next day.
void Pop_Roulette::CheckAdViewAvailable() {
    const bool byAd = HasAdDraws();
    tooltipAdFree->SetActive(byAd);
    tooltipAdTimer->SetActive(!byAd);
    goVoravaEvent->SetActive(!byAd && DataMgr::etcPriceData.rouletteEventMark);
    txtAdViewTimer->SetText(DataMgr::GetMilliSecondToTimeString(UserInfo::nextDayRmainMs()));
    imgVoravaCost->SetSprite(IconMgr::GetIcon(byAd ? ItemID::AD : ItemID::Vorava));
    txtVoravaCost->SetText(byAd ? DataMgr::GetString("_common_free")
                                : Format("{0:#,0}", DataMgr::etcPriceData.rouletteVoravaPrice));
}

// Free tickets hide the ordinary ones, in the same order in which DrawWithTicket spends them.
// Without free ones the label reads owned/price, so 3 tickets at a price of 1 give "3/1".
void Pop_Roulette::ShowTickets() {
    const int freeTickets = UserInfo::GetItemCnt(ItemID::YarnPick_Free);
    tooltipTicket->SetActive(freeTickets > 0);
    txtTicketFree->SetActive(freeTickets > 0);
    txtTicketFree->SetText(Format(DataMgr::GetString("_roulette_ticket_free"), freeTickets));
    ticketIcon->SetActive(freeTickets <= 0);
    txtTicket->SetActive(freeTickets <= 0);
    txtTicket->SetText(
        Format("{0}/{1}", UserInfo::GetItemCnt(ItemID::YarnPick), DataMgr::etcPriceData.rouletteTicketPrice));
}

void Pop_Roulette::DrawWithAdOrVorava() {
    if (!HasAdDraws()) {
        return DrawIfAffordable(RouletteType::VORAVA, ItemID::Vorava, DataMgr::etcPriceData.rouletteVoravaPrice);
    }
    // The dialog and then the ad hold this callback after the method has returned, so it must not
    // reach a destroyed popup.
    const Action draw = WhileAlive(this, [this] { Draw(RouletteType::ADVIEW); });
    SystemUI::Confirm(
        Format(DataMgr::GetString("_ad_msg_yarn_capsule"), UserInfo::adViewDrawYarn, Define::rouletteAdViewMaxCount),
        [draw] { AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_YARN, draw, {}); });
}

void Pop_Roulette::DrawWithTicket() {
    if (UserInfo::GetItemCnt(ItemID::YarnPick_Free) > 0) {
        // Needs no CheckHavePoint, since the count has just been tested.
        Draw(RouletteType::TICKET_FREE);
    } else {
        DrawIfAffordable(RouletteType::TICKET, ItemID::YarnPick, DataMgr::etcPriceData.rouletteTicketPrice);
    }
}

void Pop_Roulette::DrawIfAffordable(RouletteType type, int moneyId, int price) {
    // The answer comes through a callback, so the popup is held by a Ref and tested again. Any
    // answer but Possible ends the draw before a request is sent.
    UserInfo::CheckHavePoint(moneyId, price, [self = Ref(this), type](UserInfo::CheckPointType answer) {
        if (self && answer == UserInfo::CheckPointType::Possible) self->Draw(type);
    });
}

void Pop_Roulette::Draw(RouletteType type) {
    // Stays locked until OnRouletteResponse, which both the failure and the success path call; a
    // new way out of this request has to call it too.
    drawButtons->interactable = false;
    Request(NWMgr::senderM->RouletteAction(static_cast<int>(type)))
        .InBackground()
        .OnRefused(ExplainRefusal)
        .OnLost([](ResultCode) { Request::ShowError(); })
        .OnFailure(WhileAlive(this, [this](ResultCode) { OnRouletteResponse(); }))
        .Then([self = Ref(this)](const OneMessage& reply) {
            // Booked before the popup is looked at. WhileAlive would drop the whole callback once
            // the popup is gone, and the drawn yarn would be missing from the player state.
            const std::optional<int> yarnId = Apply(reply.yarndraw());
            if (!self) return;
            self->OnRouletteResponse();
            // A popup that was closed meanwhile still gets its buttons back but plays no roll.
            if (yarnId && self->IsOpen()) self->Roll(*yarnId);
        });
}

void Pop_Roulette::OnRouletteResponse() {
    drawButtons->interactable = true;
    CheckAdViewAvailable();
    ShowTickets();
}

void Pop_Roulette::Roll(int yarnId) {
    capsule->Load(yarnId);
    capsule->PlaySound("capsuleMachine");
    gachamachine->PlayThenLoop("03_gachaopen", "02_waitloop");
    SetState(RouletteState::ROLLING);
}

void Pop_Roulette::OnBGClick() {
    switch (rouletteState) {
        case RouletteState::IDLE: break;
        case RouletteState::ROLLING:
            // Leaves the opening animation, so that its event can't drop the capsule a second time
            // after this tap.
            gachamachine->SetAnimation("02_waitloop", true);
            DropCapsule();
            break;
        case RouletteState::CAPSULE_IDLE:
            capsule->Open();
            SetState(RouletteState::CAPSULE_OPENING);
            break;
        // Sets no state itself: the skip raises onRevealed, and ShowResult then moves on to
        // RESULT.
        case RouletteState::CAPSULE_OPENING: capsule->SkipOpening(); break;
        case RouletteState::RESULT:
            capsule->Clear();
            SetState(RouletteState::IDLE);
            break;
    }
}

void Pop_Roulette::DropCapsule() {
    // False makes the shaking capsule wait for Open, which the next tap calls.
    capsule->Shake(false);
    SetState(RouletteState::CAPSULE_IDLE);
}

void Pop_Roulette::ShowResult() {
    SoundMgr::Play("yarnAppear");
    SetState(RouletteState::RESULT);
    btnBG->SetInteractable(false);
    // A timer left from an earlier result would unlock this one too soon.
    disposableButtonBg.Cancel();
    disposableButtonBg = Timers::After(this, kResultLockSeconds, [this] { btnBG->SetInteractable(true); });
}

// ROLLING shows neither controls nor veil, which leaves the machine in plain view; the three
// capsule states after it show the veil.
void Pop_Roulette::SetState(RouletteState state) {
    rouletteState = state;
    controls->SetActive(state == RouletteState::IDLE);
    veil->SetActive(state != RouletteState::IDLE && state != RouletteState::ROLLING);
}
