#include "trailer/TrailerTutorial.h"

#include "data/DataMgr.h"
#include "engine/scene/Templates.h"
#include "state/UserInfo.h"
#include "trailer/furniture/Pop_FurnitureBox_Open.h"
#include "ui/TalkBox.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(TrailerTutorial);

namespace {

// How far from a button's middle the hand's fingertip rests.
constexpr float kHandDistance = 20;
// From the side the hand is long, and rests closer, clear of the title beside a corner button.
constexpr float kSideHandDistance = 8;
// The gift is only shown: a new account has it already.
constexpr int kGiftFurnitureId = 120003;

}  // namespace

bool TrailerTutorial::CheckTutorial(Action clearAction) {
    if (UserInfo::tutorialModule.IsTutoEnd(TutorialType::Trailer_0)) return false;
    Start(Script(std::move(clearAction)));
    return true;
}

Routine TrailerTutorial::Script(Action clearAction) {
    talkBox = TalkBox::Create(node);
    for (const char* key : {"_tuto_trailer_2", "_tuto_trailer_3", "_tuto_trailer_4"}) co_await Say(key);
    co_await VisitShop();
    co_await EnterPlaceMode();

    talkBox->SetPos(TalkBox::EPos::Center);
    for (const char* key : {"_tuto_trailer_9", "_tuto_trailer_10", "_tuto_trailer_11", "_tuto_trailer_12"}) {
        co_await Say(key);
    }
    co_await Await([](Action onEnd) { Pop_GraphicTuto::Present("Pop_Help_Trailer_Place", std::move(onEnd)); });
    for (const char* key : {"_tuto_trailer_18", "_tuto_trailer_19"}) co_await Say(key);

    UserInfo::tutorialModule.UpdateTutorial(TutorialType::Trailer_0);
    co_await Say("_tuto_trailer_20");
    talkBox->SelfDestroy();
    Call(clearAction);
}

Routine TrailerTutorial::VisitShop() {
    menuTween->JumpTo(1);
    trailerShopMenu->Hold();
    co_await PointAt(trailerShopPopBtn.Get(), From::Above);
    for (const char* key : {"_tuto_trailer_5", "_tuto_trailer_6"}) co_await Say(key);
    co_await ShowGift();
    co_await Say("_tuto_trailer_8");
    co_await PointAt(backBtn.Get(), From::Right);
}

// The guide praises the piece while it is still shown, over the show, whose tap ends both.
Routine TrailerTutorial::ShowGift() {
    const Ref<Pop_FurnitureBox_Open> show = UIMgr::Instance->furnitureBoxOpen.Get();
    const auto hasEnded = std::make_shared<bool>(false);
    talkBox->ShowTalkBox(false);
    show->OpenFurnitureBox(ItemID::FurnitureBox1, kGiftFurnitureId, [hasEnded] { *hasEnded = true; });
    talkBox->SetFrontTarget(show->node);
    co_await Until([show, hasEnded] { return *hasEnded || show->IsShowingPiece(); });
    if (!*hasEnded) {
        talkBox->ShowTalkBox(true);
        talkBox->SetTalk(DataMgr::GetString("_tuto_trailer_7"), false);
        talkBox->onNext = {};
        co_await Until([hasEnded] { return *hasEnded; });
    }
    talkBox->RestoreTarget();
}

Routine TrailerTutorial::EnterPlaceMode() {
    menuTween->JumpTo(1);
    co_await PointAt(trailerMenu->menuBtn.Get(), From::Above);
    trailerMenu->Hold();
    // From above, where the camper lies: below it are the labels of the menu's other buttons.
    co_await PointAt(trailerPlaceBtn.Get(), From::Above);
}

Routine TrailerTutorial::Say(std::string key) {
    const auto open = [this, key](Action onEnd) {
        talkBox->ShowTalkBox(true);
        talkBox->SetTalk(DataMgr::GetString(key), true);
        talkBox->onNext = [onEnd = std::move(onEnd)](TalkBox*, int) { onEnd(); };
    };
    co_await Await(open);
}

// The hand, drawn pointing up, is turned to point at the button from that side.
Routine TrailerTutorial::PointAt(Ref<Button> button, From side) {
    talkBox->SetFrontTarget(button->node);
    const Ref hand = Templates::Instantiate("help/pf_HandAni", node);
    talkBox->AddDestroy(hand);
    talkBox->BringToFront(hand);  // over the button, which stands over the blocker
    const Vec2 middle = button->node->WorldRect().Center();
    switch (side) {
        case From::Above:
            hand->SetScale({1, -1});
            hand->SetWorldPosition(middle + Vec2(0, kHandDistance));
            break;
        // Along the top bar, where below the button lie the labels of the screen.
        case From::Right:
            hand->SetRotation(90);
            hand->SetWorldPosition(middle + Vec2(kSideHandDistance, 0));
            break;
    }

    const auto open = [this, button, hand](Action onEnd) {
        button->onClick.Add(hand.Get(), [this, hand, onEnd = std::move(onEnd)] {
            talkBox->RestoreTarget();
            hand->Destroy();
            onEnd();
        });
    };
    co_await Await(open);
}

Routine TrailerTutorial::Await(std::function<void(Action)> open) {
    const auto hasEnded = std::make_shared<bool>(false);
    talkBox->ShowTalkBox(false);
    open([hasEnded] { *hasEnded = true; });
    co_await Until([hasEnded] { return *hasEnded; });
}
