/*
 * Serves popups, toasts, tooltips, the banner, the loading indicator and the back and Enter keys
 * from one instance that the static methods reach through Instance(). A new popup goes on the end
 * of a list whose last entry gets the keys first, and it takes itself off through StackOutPopup as
 * it closes. The ground image shows while that list holds something. Without a system popup, the
 * keys go on to the lobby's UIMgr or, in a scene that has none, to the front popup in the scene's
 * tree. A talk box can claim either key.
 */
#include "ui/SystemUI.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"
#include "ui/PopupBase.h"
#include "ui/TalkBox.h"
#include "ui/UIMgr.h"
#include "ui/developer/DeveloperOverlay.h"
#include "ui/input/InputManager.h"
#include "ui/input/Overlays.h"
#include "ui/system/AnalyticsEvents.h"
#include "ui/system/BoardMessage.h"
#include "ui/system/PayPopup.h"
#include "ui/system/Toast.h"
#include "ui/system/Tooltip.h"

REGISTER_COMPONENT(SystemUI);

namespace {

constexpr float kRenderScale = 1.25f;

void PlayClickSound(const Button& button) {
    // A button without a sound of its own gets the usual click, and the name "none" keeps it
    // silent.
    if (button.sound != "none") SoundMgr::Play(button.sound.empty() ? "ButtonClick" : button.sound);
}

// A scene without a lobby keeps its popups in its own tree (the title's nickname and consent popups): the one in front
// is the last one shown.
const PopupBase* SceneFrontPopup() {
    const PopupBase* front = nullptr;
    for (const PopupBase* popup : Scenes::Root().GetAllInChildren<PopupBase>()) {
        if (popup->node->ActiveInHierarchy()) front = popup;
    }
    return front;
}

}  // namespace

void SystemUI::Init() {
    BanBackButton = false;
    groundImage->SetActive(false);
    SetLoading(false);
    Button::AnyClicked().Add(this, PlayClickSound);
}

void SystemUI::OnStart() {
    InputManager::Init();
    // The original size has to be stored before the resolution is overwritten below.
    UserInfo::ScreenWidth = Screen::resolution.x;
    UserInfo::ScreenHeight = Screen::resolution.y;
    Log("Original Screen : {0}, {1}", Screen::resolution.x, Screen::resolution.y);
    // The resolution follows the size of this node: 800 by 600 units give 1000 by 750.
    Screen::resolution = node->Size() * kRenderScale;
    Log("SetAfter Screen : {0}, {1}", Screen::resolution.x, Screen::resolution.y);
    Timers::NextFrame(this, [this] {
        Log("InitDebug Screen : {0}, {1}", Screen::resolution.x, Screen::resolution.y);
        node->GetInChildren<DeveloperOverlay>()->InitDebug();
        AnalyticsEvents::AnalyticsInit();
    });
}

void SystemUI::SetTouchFXScale(float x, float y, float z) {
    if (Instance()) Instance()->touchFX->SetScale(x, y, z);
}

void SystemUI::SwitchTouchFX(bool on) {
    if (Instance()) Instance()->touchFX->SwitchOn(on);
}

bool SystemUI::DebugOn() {
    return Instance() && Instance()->node->GetInChildren<DeveloperOverlay>()->DebugOn();
}

void SystemUI::OnUpdate() {
    // Only BanBackButton holds the back key here, while Enter below also waits for loading to end.
    // OnEnterKey clicks the button directly, so switching off the event system would not stop it.
    if (Input::KeyUp(Key::Back) && !BanBackButton) OnBackButton();
    // A text field that is being typed in keeps Enter for itself.
    if (Input::KeyUp(Key::Enter) && !Input::KeyTyped(Key::Enter) && !IsLoading()) OnEnterKey();
}

// Looks for the default button from the front backwards and stops at the first layer that exists,
// even if that layer has no button to offer.
void SystemUI::OnEnterKey() {
    Button* button = nullptr;
    if (HasPopup()) {
        button = Instance()->popups.back()->DefaultButton();
    } else if (TalkBox::MoveOnByKey()) {
        // The talk box has used the key to move on, so the same press must not also click a
        // button.
        return;
    } else if (UIMgr::Instance) {
        // A front UI that is no popup, such as a panel, leaves the button null, and Enter then
        // does nothing.
        if (const auto* popup = dynamic_cast<const PopupBase*>(UIMgr::Instance->FrontUI())) {
            button = popup->DefaultButton();
        }
    } else if (const PopupBase* popup = SceneFrontPopup()) {
        button = popup->DefaultButton();
    }
    // While a lesson talks, only what it lets the player press may be pressed.
    if (button && TalkBox::isInstance() &&
        EventSystem::PressReceiver(EventSystem::Hit(button->node->WorldRect().Center())) != button->node) {
        // The test asks who would receive a press at the centre of the button. If that is another
        // node, for instance one lying over it, the key is dropped.
        return;
    }
    if (button) button->Click();
}

void SystemUI::OnBackButton() {
    // An open talk box swallows the back key, even when a popup is on the stack.
    if (TalkBox::isInstance()) return;
    if (HasPopup()) {
        // The popup may refuse to close, by its isBackGroundClose, but the key is used up all the
        // same and reaches nothing below.
        Instance()->popups.back()->BackGroundClose();
    } else if (UIMgr::Instance) {
        UIMgr::Instance->TouchBack();
    } else if (const PopupBase* popup = SceneFrontPopup(); popup && Overlays::CloseLastWithin(*popup->node)) {
        // Outside the lobby the back key closes no popup, only what lies open over one, as a page being read does.
        SoundMgr::Play("ButtonClick1");
    }
}

void SystemUI::SetLoading(bool loading) {
    if (Instance()) Instance()->objLoading->SetActive(loading);
    // Input is switched even when there is no instance to show the indicator.
    EventSystem::SetEnabled(!loading);
}

bool SystemUI::IsLoading() {
    return Instance() && Instance()->objLoading->ActiveSelf();
}

void SystemUI::ThrottleMs500(const Action& call) {
    // A call that comes too early is dropped, not put off until later.
    if (Instance()->throttler.Pass()) Call(call);
}

// Puts the new popup on top of the stack still unfilled; the caller sets its content right
// afterwards. The template must carry the Popup component.
template <class Popup>
Popup* SystemUI::Stack(const char* templatePath) {
    Popup* popup = Templates::Instantiate<Popup>(templatePath, Instance()->popupLayer);
    Instance()->popups.emplace_back(popup);
    Instance()->groundImage->SetActive(true);
    return popup;
}

Ref<SystemPopup> SystemUI::ShowPopup(const SystemPopup::PopupSetting& setting, AnswerCallback callBack) {
    auto* popup = Stack<SystemPopup>("system/pfPopup");
    popup->SetPopup(setting, std::move(callBack));
    return popup;
}

Ref<SystemPopup> SystemUI::ShowPopup(std::string text, SystemPopup::Type type, AnswerCallback callBack) {
    return ShowPopup({.buttonType = type, .content = std::move(text)}, std::move(callBack));
}

Ref<SystemPopup> SystemUI::ShowPopup(Vec2 canvasPoint, std::string text, bool immediatelyClose, AnswerCallback callBack,
                                     SystemPopup::Type type) {
    const Ref<SystemPopup> popup = ShowPopup(
        {.buttonType = type, .content = std::move(text), .immediatelyClose = immediatelyClose}, std::move(callBack));
    popup->node->SetWorldPosition(canvasPoint);
    return popup;
}

Ref<SystemPopup> SystemUI::Confirm(std::string text, Action onOk) {
    // Cancel and leaving by the back key arrive here as other answers and end without a call.
    return ShowPopup(std::move(text), SystemPopup::Type::OkCancel, [onOk = std::move(onOk)](Answer answer) {
        if (answer == Answer::Ok) Call(onOk);
    });
}

Routine SystemUI::AwaitPopup(std::string text, SystemPopup::Type type) {
    // Waite stands for "no answer yet". The value is shared because the popup's callback can
    // outlive this routine, if the routine is stopped while the popup is still open.
    const auto answer = std::make_shared<Answer>(Answer::Waite);
    const Ref<SystemPopup> popup = ShowPopup(std::move(text), type, [answer](Answer given) { *answer = given; });
    // The second condition ends the wait when the popup is destroyed without an answer, as
    // AllClearPopup does.
    co_await Until([&] { return *answer != Answer::Waite || !popup; });
}

Ref<SystemPopup> SystemUI::ShowConsumePopup(const SystemPopup::ConsumeSetting& setting,
                                            SystemPopup::ConsumeCallback callback, AnswerCallback closeCallback,
                                            Action passCallback) {
    auto* popup = Stack<PayPopup>("system/pfBuy");
    popup->SetConsume(setting, std::move(callback), std::move(closeCallback), std::move(passCallback));
    return popup;
}

void SystemUI::ShowToast(const std::string& text, float time) {
    // The point is a local position within the parent, so zero is the origin of the toast layer.
    ShowToast(Vec2(0), text, time);
}

void SystemUI::ShowToast(Vec2 canvasPoint, const std::string& text, float time) {
    ShowToast(Instance()->toastLayer, canvasPoint, text, time);
}

void SystemUI::ShowToast(Node* parent, Vec2 localPoint, const std::string& text, float time) {
    auto* toast = Templates::Instantiate<Toast>("system/pfToast", parent);
    toast->node->SetLocalPosition(localPoint);
    toast->SetToast(text, time);
}

void SystemUI::ShowTooltip(const std::string& text, SystemPopup::ToolTipAnchor anchor, float maxX) {
    ShowTooltip(Input::PointerPosition(), text, anchor, maxX);
}

void SystemUI::ShowTooltip(Vec2 canvasPoint, const std::string& text, SystemPopup::ToolTipAnchor anchor, float maxX) {
    auto* tooltip = Templates::Instantiate<Tooltip>("system/pfTooltip", Instance()->toastLayer);
    tooltip->SetTooltipText(text, maxX);
    tooltip->SetToolTip(canvasPoint, anchor);
}

void SystemUI::ShowBoardMessage(const std::string& messageData, bool coded) {
    if (!Instance() || Scenes::ActiveName() == "Title") return;
    const auto message = coded ? BoardMessage::Decode(messageData) : messageData;
    // Decoding may yield nothing, and neither that nor an empty text opens a banner.
    if (!message || message->empty()) return;
    Ref<BoardMessage>& board = Instance()->board;
    // An open banner is reused for the new message. One that is already closing is left to finish,
    // and the reference moves on to a new one.
    if (!board || board->IsClosing()) {
        board = Templates::Instantiate<BoardMessage>("system/boardMessage", Instance()->toastLayer);
    }
    board->SetBoardMessage(*message);
}

void SystemUI::StackOutPopup(const SystemPopup* popup) {
    // Also sweeps out references whose popup is gone already. A popup that is not listed changes
    // nothing, so closing twice does no harm here.
    std::erase_if(Instance()->popups, [&](const Ref<SystemPopup>& listed) { return !listed || listed.Get() == popup; });
    Instance()->groundImage->SetActive(HasPopup());
}

// Goes from the top down. The loop ends because Close takes the popup off the list at once, before
// its node is destroyed.
void SystemUI::AllClearPopup() {
    while (HasPopup()) Instance()->popups.back()->Close(true);
}

// True also means that the instance exists, which is why callers use Instance() unchecked after
// it.
bool SystemUI::HasPopup() {
    return Instance() && !Instance()->popups.empty();
}
