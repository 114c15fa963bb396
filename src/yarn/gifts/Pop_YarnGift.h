// Gives gifts to the yarns that stand in the player's trailers, a few a day each.
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"
#include "ui/widgets/PieceFillGauge.h"

// The popup's state is a list of residents, a position in it, and the gift ids in the slots. The
// list is built once on load, while the slots are emptied on each change of yarn. Trailer index
// and list position are different numbers: Open and CloseEvent speak of the first, Select and
// currentCarIndex of the second.
class UserYarnData;

class Pop_YarnGift : public PopupBase {
public:
    // The trailer that was shown last, and what a gift has gained. The back key reports nothing.
    using CloseEvent = std::function<void(int carIndex, int favorability, bool given)>;

    static void Create(std::function<void(Pop_YarnGift*)> instanceCall) {
        PopupBase::Create("Pop_Give_Gift", std::move(instanceCall));
    }

    void Open(int carIndex, CloseEvent onClosed);
    // Closing by the button still calls the callback, with given as false.
    void OnButtonClose() override { Finish(0, false); }

private:
    // Ties a yarn to its trailer; the shared pointer keeps the yarn's data alive while the popup
    // is in use.
    struct Resident {
        int carIndex;
        std::shared_ptr<UserYarnData> yarn;
    };

    void OnLoad() override;
    void Select(int position);
    // Throws when no yarn is selected, so check HasYarn first.
    const UserYarnData& CurrentYarn() const { return *carDatas.at(currentCarIndex).yarn; }
    bool HasYarn() const { return currentCarIndex >= 0; }

    void AddGift(int giftId);
    void EmptySlots();
    int InSlots(int giftId) const;
    int GiftsInSlots() const;
    int GiftsLeftToday() const;
    int PreviewedFavorability() const;
    void Refresh() const;

    void AskToGive();
    void Give();
    void Finish(int favorability, bool given);

    Child<Button> giftGiveBtn{this, "giftGiveBtn"};
    Child<Button> leftCarBtn{this, "leftCarBtn"};
    Child<Button> rightCarBtn{this, "rightCarBtn"};
    Child<Button> smallGiftBtn{this, "smallGiftBtn"};
    Child<Button> bigGiftBtn{this, "bigGiftBtn"};
    Child<Image> smallIcon{this, "smallIcon"};
    Child<Image> bigIcon{this, "bigIcon"};
    Child<Label> carNameText{this, "carNameText"};
    Child<Label> carNumberText{this, "carNumberText"};
    Child<Label> yarnNameText{this, "yarnNameText"};
    Child<Label> smallGiftNumText{this, "smallGiftNumText"};
    Child<Label> bigGiftNumText{this, "bigGiftNumText"};
    Child<Label> currentValueText{this, "currentValueText"};
    Child<Label> maxValueaText{this, "maxValueaText"};
    Child<Image> yarnRateImage{this, "yarnRateImage"};
    Child<Image> yarnImage{this, "yarnImage"};
    Child<PieceFillGauge> fillGauge{this, "fillGauge"};
    // Buttons and icons pair up by index with slotGifts, which is sized by the icons, so there
    // must not be more buttons than icons.
    Children<Button> slotBtns{this, "slotBtn"};
    Children<Image> slotIcons{this, "slotIcon"};
    Child<Label> countmsgText{this, "countmsgText"};

    std::vector<Resident> carDatas;
    // Stays -1 until Select accepts a position.
    int currentCarIndex = -1;    // into carDatas
    // 0 marks an empty slot.
    std::vector<int> slotGifts;  // item ids
    CloseEvent onCloseEvent;
};
