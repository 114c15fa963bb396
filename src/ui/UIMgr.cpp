#include "ui/UIMgr.h"

#include <optional>

#include "data/DataMgr.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "foundation/SoundMgr.h"
#include "state/PlayerRequests.h"
#include "state/UserInfo.h"
#include "ui/AddContent.h"
#include "ui/PanelBase.h"
#include "ui/PopupBase.h"
#include "ui/SilhouetteCache.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(UIMgr);

namespace {

constexpr float kDimAlpha = 0.6f;
constexpr float kLobbyDragThresholdCM = 0.25f;
constexpr float kCanvasUnitsPerCM = 40;  // of a window as tall as a desktop's screen
constexpr float kColorFadeSeconds = 0.5f;
constexpr float kCloseButtonsGap = 24;  // between the close buttons of a popup and of one beneath it
constexpr Color kWinnerColor{0, 0.243f, 0.388f, 1};
constexpr Color kWarnningColor{0.643f, 0, 0.513f, 1};

// Also drops what was destroyed without being closed.
template <class T>
void Remove(std::vector<Ref<T>>& list, const T* entry) {
    std::erase_if(list, [&](const Ref<T>& listed) { return !listed || listed.Get() == entry; });
}

template <class T>
T* LastOf(const std::vector<Ref<T>>& list) {
    const auto last = std::find_if(list.rbegin(), list.rend(), [](const Ref<T>& entry) { return entry.Get(); });
    return last == list.rend() ? nullptr : last->Get();
}

void AskToQuit() {
    SystemUI::ShowPopup(DataMgr::GetString("_common_quest_quit"), SystemPopup::Type::OkCancel,
                        [](SystemPopup::Answer answer) {
                            if (answer == SystemPopup::Answer::Ok) Engine::Quit();
                        });
}

}  // namespace

UIMgr::UIMgr() = default;

UIMgr::~UIMgr() = default;

void UIMgr::OnLoad() {
    Instance = this;
    silhouettes = std::make_unique<SilhouetteCache>();
    HideBackdrops();
    SetDragThreshold(kLobbyDragThresholdCM);
}

void UIMgr::OpenPanel(PanelBase* panel) {
    if (panel->IsLobby()) {
        SoundMgr::PlayBgm("lobby");
        LobbyCheck();
    }
    Remove(panelList, panel);
    panelList.emplace_back(panel);
    NoteOrderChange();
}

void UIMgr::ClosePanel(PanelBase* panel, bool isHide) {
    if (!isHide) panel->CallClose();
    if (isHide || !panel->IsActive()) Remove(panelList, panel);  // its callback may have opened it again
    NoteOrderChange();
}

void UIMgr::OpenPopup(bool isHide, PopupBase* popup, Dim dim) {
    if (!isHide) {
        Remove(popupList, popup);
        popupList.emplace_back(popup);
    }
    Remove(showPopupList, popup);
    showPopupList.emplace_back(popup);
    if (!popup->music.empty()) SoundMgr::PlayBgm(popup->music);

    popup->node->SetAsLastSibling();
    if (!isHide) KeepCloseButtonsApart(*popup);
    if (dim == Dim::Normal || dim == Dim::Clear) {
        PlaceDimUnder(*popup);
        popupBackGround->SetActive(true);
    }
    if (dim != Dim::None) SetDimStrength(dim == Dim::Normal ? kDimAlpha : 0);
    NoteOrderChange();
}

void UIMgr::ClosePopup(bool isHide, PopupBase* popup) {
    if (!isHide) {
        popup->CallClose();
        if (popup->IsOpen()) return;  // its callback has opened it again
        Remove(popupList, popup);
        PutBackMoved(*popup);
    }
    Remove(showPopupList, popup);
    if (!popup->music.empty() && IsLobby()) SoundMgr::PlayBgm("lobby");

    if (const PopupBase* top = LastOf(showPopupList)) {
        top->node->SetAsLastSibling();
        SetDimStrength(kDimAlpha);
        PlaceDimUnder(*top);
    } else {
        HideBackdrops();
    }
    NoteOrderChange();
}

void UIMgr::ClosePopupAll() {
    for (const auto open = popupList; const Ref<PopupBase>& popup : open) {
        if (popup) popup->Close();
    }
    // What is left is still in its closing motion, has declined, or was opened by a callback just now.
    for (const auto left = popupList; const Ref<PopupBase>& popup : left) {
        if (popup) popup->PopupBase::Close();
    }
    if (!LastOf(showPopupList)) HideBackdrops();
    NoteOrderChange();
}

void UIMgr::OpenAddContent(AddContent* page) {
    addContentList.emplace_back(page);
    onAddContentShown.Raise(true);
    NoteOrderChange();
}

void UIMgr::RemoveddContent(AddContent* page) {
    Remove(addContentList, page);
    onAddContentShown.Raise(!addContentList.empty());
    NoteOrderChange();
}

void UIMgr::PlaceDimUnder(const PopupBase& popup) {
    Node* dim = popupBackGround->node;
    dim->SetAsLastSibling();
    if (popup.node->Parent() == dim->Parent()) dim->SetSiblingIndex(popup.node->SiblingIndex());
}

namespace {

const Node* ShownCloseButton(const PopupBase& popup) {
    const Node* close = popup.node->Find("btnClose");
    return close && close->IsShown() ? close : nullptr;
}

// What moves with the close button: the child of the popup's root that holds it, or the root when that is the card.
Node* FrameOf(const PopupBase& popup, const Node& close) {
    Node* frame = const_cast<Node*>(&close);
    while (frame->Parent() && frame->Parent() != popup.node) frame = frame->Parent();
    return frame->Parent() && frame != &close ? frame : popup.node;
}

// All that a frame shows, with what stands out of it (a title ribbon over its top edge, a close button on its corner);
// what a node clips is inside its own rectangle.
std::optional<Rect> DrawnRect(const Node& node) {
    std::optional<Rect> drawn;
    if (node.Size() != Vec2(0)) drawn = node.WorldRect();
    if (node.clips) return drawn;
    for (const auto& child : node.Children()) {
        if (!child->ActiveInHierarchy() || !child->visible) continue;
        if (const std::optional<Rect> shown = DrawnRect(*child)) drawn = drawn ? drawn->Union(*shown) : *shown;
    }
    return drawn;
}

}  // namespace

// The popup beneath still shows through the dim, and two close buttons on each other look like one popup's fault:
// the frame of the one in front moves down or up, by the shorter way that keeps it on screen, until its close button
// stands clear.
void UIMgr::KeepCloseButtonsApart(const PopupBase& popup) {
    const Node* close = ShownCloseButton(popup);
    if (!close) return;
    Node* frame = FrameOf(popup, *close);
    const Rect screen = rootPopup->WorldRect();
    for (const Ref<PopupBase>& beneath : showPopupList) {
        if (!beneath || beneath.Get() == &popup || beneath->IsCloseAni() || beneath->node->Scale() != Vec2(1)) continue;
        const Node* theirs = ShownCloseButton(*beneath);
        if (!theirs) continue;
        const Rect mine = close->WorldRect().Grown(kCloseButtonsGap);
        const Rect other = theirs->WorldRect();
        if (!mine.Overlaps(other)) continue;
        const Rect frameRect = DrawnRect(*frame).value_or(frame->WorldRect()).Union(close->WorldRect());
        const float down = mine.max.y - other.min.y;
        const float up = other.max.y - mine.min.y;
        const bool downFits = frameRect.min.y - down >= screen.min.y;
        const bool upFits = frameRect.max.y + up <= screen.max.y;
        if (!downFits && !upFits) continue;
        const float by = downFits && (!upFits || down <= up) ? -down : up;
        frame->SetY(frame->Position().y + by);
        movedFrames.push_back({Ref<PopupBase>(const_cast<PopupBase*>(&popup)), frame, by});
        return;
    }
}

void UIMgr::PutBackMoved(const PopupBase& popup) {
    std::erase_if(movedFrames, [&](const MovedFrame& moved) {
        if (moved.popup && moved.popup.Get() != &popup) return false;
        if (moved.frame) moved.frame->SetY(moved.frame->Position().y - moved.by);
        return true;
    });
}

void UIMgr::SetDimStrength(float alpha) {
    popupBackGround->color.a = alpha;
}

void UIMgr::HideBackdrops() {
    popupBackGround->SetActive(false);
    statusBackGround->SetActive(false);
}

// A burst of changes gives one notice, at the end of the frame after the last of them.
void UIMgr::NoteOrderChange() {
    frontNotice.Cancel();
    const auto tellFront = [this] {
        if (UIBase* front = FrontUI()) front->OnFront();
    };
    frontNotice = Timers::NextFrame(this, tellFront, Phase::EndOfFrame);
}

PanelBase* UIMgr::FrontPanel() const {
    return LastOf(panelList);
}

bool UIMgr::IsLobby() const {
    return FrontPanel() && FrontPanel()->IsLobby();
}

UIBase* UIMgr::FrontUI() const {
    if (PopupBase* top = LastOf(showPopupList)) return top;
    if (AddContent* page = LastOf(addContentList); page && IsLobby()) return page;
    return FrontPanel();
}

std::vector<const Node*> UIMgr::FrontPopupHead() const {
    std::vector<const Node*> head;
    const PopupBase* top = LastOf(showPopupList);
    if (!top) return head;
    for (const char* name : {"ribbon", "btnClose"}) {
        const Node* part = top->node->Find(name);
        if (part && part->ActiveInHierarchy()) head.push_back(part);
    }
    return head;
}

void UIMgr::TouchBack() {
    UIBase* front = FrontUI();
    if (!front) return;
    if (front->TakeBack()) {
        SoundMgr::Play("ButtonClick1");
        return;
    }
    if (front == FrontPanel() && IsLobby()) {
        AskToQuit();
        return;
    }
    front->Close(true);
    SoundMgr::Play("ButtonClick1");
}

void UIMgr::LobbyCheck() {
    PlayerRequests::Current().LobbyCheck([](const OneMessage& reply) {
        if (reply.result() != OneMessage::RESULT_SUCCESS) return;
        UserInfo::SettingUserMail(reply.lobbycheck());
        if (!Instance) return;
        // Without notices of its own, the title is its key, as the notice popup also reads it.
        const std::string noticeTitle = DataMgr::FindString("_notice_title").value_or("_notice_title");
        if (noticeTitle != UserInfo::localData.noticeTitle) Instance->SetAlarm("notice", true);
        if (reply.lobbycheck().friendaddresponse() > 0) Instance->SetAlarm("friends", true);
    });
}

void UIMgr::BGColorChange(BGColorType colorType, bool fade) {
    const Color target = colorType == BGColorType::Winner     ? kWinnerColor
                         : colorType == BGColorType::Warnning ? kWarnningColor
                                                              : Color::White();
    colorFade.Cancel();
    colorFade = Start(Animate(fade ? kColorFadeSeconds : 0, [this, from = mainBG->color, target](float t) {
        mainBG->color = Lerp(from, target, t);
    }));
}

Sprite UIMgr::GetSilhouette2(int stageTotalId, int chapterNo, int stageIndex) {
    return silhouettes->Get(stageTotalId, chapterNo, stageIndex);
}

void UIMgr::SetDragThreshold(float thresholdCM) {
    EventSystem::SetDragThreshold(std::trunc(thresholdCM * kCanvasUnitsPerCM));
}

void UIMgr::OnQuestion(const std::string& text) {
    SystemUI::ShowToast(text);
}
