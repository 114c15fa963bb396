// Owns the stickers of the screenshot mode, in the world of the trailers' camera. A tap selects one; it can then be
// dragged, and the buttons around it turn and scale, mirror or delete it.
//
// Attributes: sideBtnOffset (from the film to the top and bottom buttons), autoVerticality (degrees).
#pragma once

#include <vector>

#include "trailer/screenshot/Sticker.h"

class TrailerCamera;

class StickerEditor : public Component {
public:
    // While it is set, the editor ignores the pointer.
    static inline bool pause = false;

    // A sticker has come or gone.
    Event<> onStickersChanged;

    // The angle, or the quarter turn that lies within the tolerance of it.
    static float AutoVerticality(float angle, float tolerance);

    void EnterScreenShot() { SetActive(true); }
    void ExitScreenShot();

    // The new sticker stands in the middle of the world, selected.
    void Add(int yarnIndex, const Sprite& picture);
    void Delete(int yarnIndex);
    Sticker* Find(int yarnIndex) const;
    int Count() const { return static_cast<int>(stickers.size()); }

    Sticker* Selected() const { return target; }
    void StartEditMode(Sticker& sticker);
    void EndEditMode();

private:
    void Configure(Attributes& attributes) override;
    void OnUpdate() override;
    void OnDisable() override { EndEditMode(); }

    TrailerCamera& SceneCamera() const;
    Vec2 Pointer() const;
    void Press();
    void Edit(const IStickerEditHandler& hit);
    void LayOutButtons();

    Routine Gesture(Action whileHeld, Action onRelease = {});
    void RotateAndScale(const Node& corner);

    Child<Sticker> stickerPrototype{this, "stickerPrototype"};
    Child<Node> editBtnPanel{this, "editBtnPanel"};
    Children<Node> cornerBtns{this, "cornerBtn"};
    Child<Node> topBtn{this, "topBtn"};
    Child<Node> bottomBtn{this, "bottomBtn"};
    float sideBtnOffset = 1;
    float autoVerticality = 1;

    std::vector<Ref<Sticker>> stickers;  // the front one first
    Ref<Sticker> target;
    Subscription editing;
};
