// The show of a box that opens. It grants nothing. The end action runs once, however the popup closes.
#pragma once

#include "engine/animation/Rig.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class Pop_FurnitureBox_Open : public PopupBase {
public:
    // Ends on the piece, until a tap.
    void OpenFurnitureBox(int boxId, int furnitureId, Action endCall = {});
    // Closes as the box opens, for the caller to show what it held.
    void OpenRateRewardBox(int boxId, Action endCall);

    // The box is open and its piece is shown.
    bool IsShowingPiece() const { return found->ActiveInHierarchy(); }

    static std::string GetBoxSkin(int boxId);
    static std::string GetRewardBoxSkin(int boxId);

private:
    void OnLoad() override;
    void OnClosing() override;

    void Begin(Rig& box, const std::string& skin, Action endCall);
    void HandleEvent(std::string_view name);
    void OnSkip();
    void AllowTapAfter(float seconds);

    Child<Button> backgroundSkipBtn{this, "backgroundSkipBtn"};
    Child<Node> found{this, "found"};
    Child<Image> furnitureImage{this, "furnitureImage"};
    Child<Label> furnitureName{this, "furnitureName"};
    Child<Rig> furnitureBox{this, "furnitureBox"};
    Child<Rig> rateRewardBox{this, "rateRewardBox"};
    Child<Node> fxCapsuleWait_Front{this, "fxCapsuleWait_Front"};

    Subscription disposableButtonBg;
};
