// The lobby scene's manager: it keeps the order of the open panels, pages and popups with their one dim layer, tells
// the one in front so and gives it the back key, and holds the alarms and the background.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "ui/Alarms.h"
#include "ui/CanvasScaler.h"
#include "ui/Dim.h"
#include "ui/LobbyScreens.h"

class AddContent;
class Image;
class PanelBase;
class PopupBase;
class QFMainTab;
class QFStateBar;
class SilhouetteCache;
class Sprite;
class Tab_Add;
class UIBase;
class WorldmapScroll;

class UIMgr : public LobbyScreens {
public:
    enum class BGColorType { Normal, Winner, Warnning };

    UIMgr();
    ~UIMgr() override;

    // Empty outside the lobby scene.
    static inline Ref<UIMgr> Instance;

    // Canvas units per pixel of the screen as it is drawn, and per pixel of the device's whole screen; half the canvas.
    // Set as the lobby starts, and kept when it ends.
    static inline float TUresolutionRatio = 1;
    static inline float DUresolutionRatio = 1;
    static inline Vec2 halfScreen = Screen::kCanvasSize / 2.f;

    // The lobby's widgets put themselves here as they are loaded.
    static inline Ref<QFStateBar> StateBar;
    static inline Ref<QFMainTab> MainTab;
    Ref<Tab_Add> addTab;
    Ref<WorldmapScroll> worldmapScroll;

    CanvasScaler canvasScaler;
    Child<Node> inputBlock{this, "inputBlock"};              // while active, nothing of the scene takes the pointer
    Child<Node> statusBackGround{this, "statusBackGround"};  // a backdrop for features; hidden with the last popup
    Child<Image> mainBG{this, "mainBG"};

    // The bases of the panels, popups and pages call these as they open and close.
    void OpenPanel(PanelBase* panel);
    void ClosePanel(PanelBase* panel, bool isHide);
    void OpenPopup(bool isHide, PopupBase* popup, Dim dim);
    void ClosePopup(bool isHide, PopupBase* popup);
    void OpenAddContent(AddContent* page);
    void RemoveddContent(AddContent* page);
    Event<bool> onAddContentShown;  // whether any page is open now: the pager hides while one is

    void ClosePopupAll();
    void TouchBack();

    PanelBase* FrontPanel() const;
    UIBase* FrontUI() const;
    // The title and close button of the popup in front, those of them that show; none without a popup.
    std::vector<const Node*> FrontPopupHead() const;
    bool IsLobby() const;
    bool HasPopup() const { return !popupList.empty(); }

    // The oldest open one of a class, hidden or not.
    template <class T>
    T* GetActivePopup() const {
        return FirstOf<T>(popupList);
    }
    template <class T>
    T* GetActiveAddContent() const {
        return FirstOf<T>(addContentList);
    }

    // Asks the server for mail and friend requests, and sets their alarms.
    void LobbyCheck();
    void SetAlarm(const std::string& key, bool isOn) { alarms.Set(key, isOn); }
    Alarms alarms;

    void BGColorChange(BGColorType colorType, bool fade);

    // The grey outline of a stage's picture. It shows another picture after sixteen more have been asked for.
    Sprite GetSilhouette2(int stageTotalId, int chapterNo, int stageIndex);

    static void SetDragThreshold(float thresholdCM);
    static void OnQuestion(const std::string& text);
    static void OnInformation(const std::string& text) { OnQuestion(text); }
    void DestroyGameObject() { node->DestroyAtFrameEnd(); }

private:
    template <class T, class Base>
    static T* FirstOf(const std::vector<Ref<Base>>& list) {
        for (const Ref<Base>& entry : list) {
            if (auto* match = dynamic_cast<T*>(entry.Get())) return match;
        }
        return nullptr;
    }

    void OnLoad() override;
    void PlaceDimUnder(const PopupBase& popup);
    void KeepCloseButtonsApart(const PopupBase& popup);
    void PutBackMoved(const PopupBase& popup);
    void SetDimStrength(float alpha);
    void HideBackdrops();
    void NoteOrderChange();

    Child<Image> popupBackGround{this, "popupBackGround"};
    std::vector<Ref<PanelBase>> panelList;
    std::vector<Ref<PopupBase>> popupList;      // open, in the order of opening
    std::vector<Ref<PopupBase>> showPopupList;  // those of them that are shown; the last is the top
    std::vector<Ref<AddContent>> addContentList;
    struct MovedFrame {
        Ref<PopupBase> popup;
        Ref<Node> frame;
        float by = 0;
    };
    std::vector<MovedFrame> movedFrames;  // frames moved by KeepCloseButtonsApart, put back as their popup closes
    Subscription frontNotice;
    Subscription colorFade;
    std::unique_ptr<SilhouetteCache> silhouettes;
};
