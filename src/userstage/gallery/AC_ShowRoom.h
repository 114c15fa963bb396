#pragma once
// The page of other players' stages that the server has picked, with a button that asks for another pick.

#include "engine/widgets/ScrollView.h"
#include "userstage/gallery/PreLoadAddContent.h"
#include "userstage/gallery/ShowRoomNode.h"
#include "userstage/gallery/SortSelector.h"

class AC_ShowRoom : public PreLoadAddContent {
public:
    // Whether the wait between two requests is over, or there is no list to show meanwhile.
    static bool IsRefreshAble();
    static void SetRefreshAbleTime();

    // Asks for a new list, whatever the wait says.
    void RefreshAll();

    void OnFront() override;

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetUp() override;
    void Refresh() override;

    void OnButtonRefresh();
    Routine CountDown();

    static inline int64_t refreshAbleTime = 0;  // by the device's clock

    Child<Button> btnRefresh{this, "btnRefresh"};
    Child<Label> txtRefeshTime{this, "txtRefeshTime"};
    Child<SortSelector> sortDropdown{this, "sortDropdown"};
    Children<ShowRoomNode> items{this, "stage"};
    Child<Node> rtfBacground{this, "rtfBacground"};
    Child<ScrollView> scrollRect{this, "scrollRect"};
};
