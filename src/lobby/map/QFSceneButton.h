// A stage's button on the world map. Its node is named after the number of its stage: "stage_7", "special_2".
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class QFSceneButton : public Component {
public:
    using OnStageButtonClick = std::function<void(int chapterIdx, int stageIdx, int gap)>;

    int chapterIdx = 0;
    int stageIdx = 0;  // within the chapter, or among all the special stages
    bool isSpecial = false;
    int gap = 0;  // see WorldProgress::Gap
    Child<Image> imgGround{this, "imgGround"};
    Child<Node> rectBg{this, "rectBg"};
    Child<Button> myButton{this, "."};

    void SetButton(int chapter, int sceneIdx, Sprite ground, int stageGap, OnStageButtonClick callback);
    void SetSpButton(int chapter, int sceneIdx, Sprite ground, Sprite bubble, int stageGap,
                     OnStageButtonClick callback);

    void SetParent(Node* parent);
    void SetPos(Vec2 position) { node->SetPosition(position); }
    void SetWorldPos(Vec2 position) { node->SetWorldPosition(position); }
    void SpriteClear() { imgGround->SetSprite(Sprite()); }
    // Where a stage's number is inked at the largest of the pulse of the stage to play next, in world space; none on a
    // special stage.
    std::optional<Rect> NumberReach() const;

private:
    void OnLoad() override;
    void Assign(int chapter, int sceneIdx, Sprite ground, int stageGap, OnStageButtonClick callback);

    OnStageButtonClick btnCallBack;
    OptionalChild<Image> imgBubble{this, "imgBubble"};
    OptionalChild<Label> txtIdx{this, "txtIdx"};
    OptionalChild<Node> unreached{this, "unreached"};  // covers the ground of a stage that can't be played yet
    Child<TweenScale> tweener{this, "rectBg"};
};
