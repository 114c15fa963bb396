// Reveals what a combine has made, and offers to re-roll it once for an ad.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"

class CombineResultView : public Component {
public:
    // It has been left, or its piece has changed.
    Event<> onStockChanged;

    void Show(const FurnitureInfo& result);

    // Takes a piece that the server has used up out of the player's stock.
    static void Consume(const std::string& uuid);

private:
    void OnLoad() override;
    void OnDisable() override { StopAnimation(); }

    Routine StartResultEffect();
    void StopAnimation();
    void ResultEffect();
    void ResultRefrom();
    void RequestReform();
    void CompleteAndExit();

    Child<Node> frontRoot{this, "frontRoot"};
    Child<Node> resultCombinePs{this, "resultCombinePs"};
    Child<Button> skipBtn{this, "skipBtn"};
    Child<Button> reformBtn{this, "reformBtn"};
    Child<Button> exitBtn{this, "exitBtn"};
    Child<Label> furnitureNameText{this, "furnitureNameText"};
    Child<Image> furnitureImg{this, "furnitureImg"};

    FurnitureInfo resultFurnitureInfo;
    AudioSourcePtr audioSource;
    Subscription animation;
};
