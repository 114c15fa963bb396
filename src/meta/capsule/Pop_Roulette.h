// The capsule machine, which draws one yarn for Vorava, Beads, a ticket or, twice a day, an ad.
#pragma once

#include "engine/widgets/Image.h"
#include "meta/capsule/CapsuleShow.h"
#include "ui/PopupBase.h"

// Joins a machine animation, a CapsuleShow and a set of draw buttons under one RouletteState. The
// buttons lead through the Draw methods to a server request, and its reply to Roll; from there
// animation events and background taps advance the state. State changes go through SetState, which
// keeps controls and veil in step with it.
class Pop_Roulette : public PopupBase {
public:
    // Listed in the order in which a draw passes through them; RESULT leads back to IDLE.
    enum class RouletteState { IDLE, ROLLING, CAPSULE_IDLE, CAPSULE_OPENING, RESULT };
    // The numeric value is sent to the server and compared with drawtype in the reply, so the
    // order of these names is part of the protocol.
    enum class RouletteType { VORAVA, BEADS, TICKET, TICKET_FREE, ADVIEW };

    // Sets the alarm "roulette", which is on while ad draws remain today.
    static void RefreshAlarm();

private:
    void OnLoad() override;
    void OnOpen() override;
    void OnClosing() override;

    void CheckAdViewAvailable();
    void ShowTickets();

    void DrawWithAdOrVorava();
    void DrawWithTicket();
    void DrawIfAffordable(RouletteType type, int moneyId, int price);
    void Draw(RouletteType type);
    void OnRouletteResponse();
    void Roll(int yarnId);

    void OnBGClick();
    void DropCapsule();
    void ShowResult();
    void SetState(RouletteState state);

    Child<Node> trfGachaMachinePos{this, "trfGachaMachinePos"};
    Child<CapsuleShow> capsule{this, "capsule"};
    Child<Node> veil{this, "veil"};
    Child<Node> controls{this, "controls"};
    // Made non-interactable while a request runs, whereas controls is hidden by state.
    Child<Node> drawButtons{this, "drawButtons"};
    Child<Button> btnBG{this, "btnBG"};
    Child<Button> btnVorava{this, "btnVorava"};
    Child<Button> btnGem{this, "btnGem"};
    Child<Button> btnTicket{this, "btnTicket"};
    Child<Button> btnInfo{this, "btnInfo"};
    Child<Button> btnExit{this, "btnExit"};
    Child<Button> rateInfo{this, "rateInfo"};
    Child<Image> imgVoravaCost{this, "imgVoravaCost"};
    Child<Label> txtVoravaCost{this, "txtVoravaCost"};
    Child<Label> txtBeadsCost{this, "txtBeadsCost"};
    Child<Node> tooltipAdFree{this, "tooltipAdFree"};
    Child<Node> tooltipAdTimer{this, "tooltipAdTimer"};
    Child<Label> txtAdViewTimer{this, "txtAdViewTimer"};
    Child<Node> tooltipTicket{this, "tooltipTicket"};
    Child<Node> ticketIcon{this, "ticketIcon"};
    Child<Label> txtTicket{this, "txtTicket"};
    Child<Label> txtTicketFree{this, "txtTicketFree"};
    Child<Node> goVoravaEvent{this, "goVoravaEvent"};
    Child<Node> goBeadsEvent{this, "goBeadsEvent"};

    // Set from OnOpen to OnClosing only; Roll and OnBGClick use it without a test.
    Ref<Rig> gachamachine;
    RouletteState rouletteState = RouletteState::IDLE;
    Subscription disposableMuchineDrop;
    Subscription disposableButtonBg;
    Subscription disposableAdViewTimer;
};
