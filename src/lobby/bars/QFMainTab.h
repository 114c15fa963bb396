// The tab bar at the foot of the lobby, and the pager that it drives by taps and swipes. One position, counted in
// pages, gives the place of the cursor and of the pages, the size of each symbol and the hue of the background.
//
// Attributes: symbolSize and symbolLift, for the symbol in front.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerArea.h"
#include "ui/LobbyPage.h"

class QFMainTab : public Component {
public:
    // At the start of every drag on a page, in either direction.
    static inline Event<> dragBeginEvent;

    void Move(int index);        // at once
    void CursorMove(int index);  // smoothly
    int CursorIndex() const { return cursorIndex; }

    void Show(bool show);
    // The "new" badge of a tab, besides the one that its alarms show.
    void SetNew(int index, bool isNew);
    // Tells the state bar the page.
    void Replace() const;

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnStart() override;
    void OnEnable() override { lobbyEventTrigger->SetEnabled(true); }
    void OnDisable() override;

    void SetPosition(float pages);
    void SetTabUpState();
    void SetBackgroundHSV(float degrees);
    Routine SmoothMove(int index);

    void BeginSwipe(const PointerEvent& event);
    void Swipe(const PointerEvent& event);
    void EndSwipe(const PointerEvent& event);
    float PageWidth() const { return pageStrip->Size().x; }

    Child<PointerArea> lobbyEventTrigger{this, "lobbyEventTrigger"};
    Child<Node> pageStrip{this, "pageStrip"};
    Child<Image> rimgBackGround{this, "rimgBackGround"};
    Child<Node> cursor{this, "cursor"};
    Children<Node> symbols{this, "symbol"};
    Children<Node> captions{this, "caption"};
    Children<Node> imgNews{this, "imgNews"};

    float symbolSize = 1.5f;
    float symbolLift = 0;

    float position = LobbyPage::WorldMap;
    int cursorIndex = LobbyPage::WorldMap;  // the page that it is at or moving to
    bool swiping = false;
    double dragBeginTime = 0;
    Subscription smoothMove;
    Subscription fade;
};
