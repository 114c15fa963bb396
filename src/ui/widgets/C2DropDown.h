// A selector that shows the chosen option and, when tapped, opens the list of all of them over the rest of the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "ui/widgets/C2DropDownItem.h"

class C2DropDown : public Button {
public:
    Event<int> onValueChanged;

    int Value() const { return value; }  // -1 while nothing is chosen
    void SetValue(int index);

    // These leave the choice and the caption as they are.
    void SetOptions(std::vector<OptionData> newOptions);
    void SetOptions(const std::vector<std::string>& texts);
    void AddOption(OptionData option) { AddOptions({std::move(option)}); }
    void AddOptions(const std::vector<OptionData>& more);

    bool IsOpen() const { return viewPort->ActiveSelf(); }
    void Show();
    void Hide();

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnDisable() override;

private:
    void RebuildCells();
    void MarkChosenCell();
    Routine Unroll(bool open);
    Routine HideOnRelease();

    Child<Label> captionTxt{this, "captionTxt"};
    OptionalChild<Image> captionImage{this, "captionImage"};
    OptionalChild<ScrollView> scrollRect{this, "scrollRect"};
    Child<Node> viewPort{this, "viewPort"};
    Child<Node> content{this, "content"};
    Child<C2DropDownItem> item{this, "item"};
    bool isAnimation = false;
    float animationSpeed = 5;

    std::vector<OptionData> options;
    std::vector<Ref<C2DropDownItem>> toggleList;
    float viewPortMargin = 0;
    float viewPortHeight = 0;
    Subscription corAni;
    int value = -1;
};
