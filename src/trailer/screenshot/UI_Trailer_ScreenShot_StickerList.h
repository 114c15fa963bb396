// The player's yarns as stickers: a tap puts one into the scene, or offers to take it back.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/ListView.h"

class StickerEditor;
class UI_Node_Sticker;

class UI_Trailer_ScreenShot_StickerList : public Component {
public:
    // Before it is first shown.
    void Serve(StickerEditor& editor);

private:
    void OnEnable() override;
    void OnDisable() override;

    void WireCell(UI_Node_Sticker* cell);
    void ClickSticker(const UI_Node_Sticker& cell);
    void CreateSticker(const UI_Node_Sticker& cell);

    Child<ListView> scrollView{this, "scrollView"};
    Ref<StickerEditor> stickerEditor;
};
