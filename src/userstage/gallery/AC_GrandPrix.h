#pragma once
// The page of one finished grand prix's winners, with a pager over all such seasons.

#include "engine/widgets/ScrollView.h"
#include "userstage/gallery/GrandPrixNode.h"
#include "userstage/gallery/PreLoadAddContent.h"

class AC_GrandPrix : public PreLoadAddContent {
public:
    // The season on the first of the five page buttons; negative when there are too few to fill them.
    static int StandIdx(int season, int lastSeason);

private:
    void OnLoad() override;
    void OnStart() override;
    void OnDestroy() override;
    void SetUp() override;
    void Refresh() override;

    void SelectSeason(int season);
    void RefreshPage();
    void ShowFailure();

    Child<Label> txtQuater{this, "txtQuater"};
    Child<Node> txtPageDescript{this, "txtPageDescript"};
    Children<GrandPrixNode> grandPrixItems{this, "stage"};
    Child<ScrollView> scrollRect{this, "scrollRect"};
    Children<Button> btnPageNumbers{this, "btnPageNumber"};
    Children<Label> txtPageNumbers{this, "txtPageNumber"};
    Children<Node> imgSelectPages{this, "imgSelectPage"};
    Child<Button> btnPrev{this, "btnPrev"};
    Child<Button> btnNext{this, "btnNext"};

    int currentSeasonIdx = 0;
    int lastSeason = 0;
    bool seasonFailed = false;  // a season without winners says nothing; one that could not be loaded says so
};
