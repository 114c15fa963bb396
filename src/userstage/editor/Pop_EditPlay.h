#pragma once
// Lists the stage pictures kept in the device's own folder. A tap plays one; a hold selects it for deleting.

#include <filesystem>

#include "data/FrameData.h"
#include "engine/widgets/RawImage.h"
#include "ui/PopupBase.h"
#include "ui/lists/C2ScrollRect.h"
#include "ui/widgets/MultiButton.h"

class Pop_EditPlay : public PopupBase {
private:
    struct EditMapInfo {
        std::filesystem::path path;
        FrameData frameData;
        TexturePtr txture;
        bool select = false;
    };

    void OnLoad() override;
    void OnEnable() override;

    void DrawSlots(const std::vector<int>& viewItems);
    void OnClick(int index);
    void ToggleSelection(int index);
    void OnDelete();
    bool IsSelecting() const;

    Child<C2ScrollRect> scrollRect{this, "scrollRect"};
    Children<MultiButton> multiButtons{this, "slot"};
    Children<Node> selectRects{this, "selectRect"};
    Children<RawImage> editMapIcons{this, "editMapIcon"};
    Child<Button> btnDelete{this, "btnDelete"};
    Child<Node> txtEmpty{this, "txtEmpty"};

    std::vector<EditMapInfo> editMapInfos;
};
