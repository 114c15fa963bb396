// The card that stands where a full-screen ad would play. It counts as watched when its time is up, and can be skipped.
#pragma once

#include "engine/device/AdsService.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

class AdPlaceholder : public Component {
public:
    static void Show(Node* parent, AdKind kind, AdsService::Ended end);

private:
    Routine Play();
    void End(AdResult result);

    Child<Button> btnSkip{this, "btnSkip"};
    Child<Image> imgFill{this, "imgFill"};
    Child<Node> rewardNote{this, "rewardNote"};
    AdsService::Ended onEnd;
    bool wasBackBanned = false;
};
