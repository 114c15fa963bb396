#pragma once
// Greets the player in the lobby with the winners of the last grand prix.

#include "engine/widgets/Toggle.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"
#include "userstage/gallery/GrandprixRankNode.h"

class Pop_Notice_Grandprix : public PopupBase {
public:
    static void Create(std::function<void(Pop_Notice_Grandprix*)> instanceCall);

private:
    void OnLoad() override;
    void OnOpen() override;
    void OnDestroy() override;

    void ShowWinners(const OneMessage::BestGrandPrix& winners);

    Children<GrandprixRankNode> nodeList{this, "winner"};
    Child<Toggle> toggleShow{this, "toggleShow"};
    Child<Label> txtSeasonInfo{this, "txtSeasonInfo"};
};
