// The bar at the top of the lobby, with the player's holdings, and the buttons that float over the world map: the
// shortcuts to other features and the switch between the three worlds.
#pragma once

#include <cstdint>

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "lobby/bars/CurrencyCounter.h"
#include "lobby/bars/QFFuzzetCounter.h"
#include "state/local/LocalData.h"
#include "ui/LobbyPage.h"
#include "ui/widgets/TweenRectArea.h"

class QFStateBar : public Component {
public:
    using StageMode = LocalData::StageModeValue;

    // The world whose look the lobby is to take, and whether the player has just switched to it.
    static inline Event<StageMode, bool> updateStageMode;
    static inline Event<StageMode, bool> LobbyOpen;
    static void SetStaggMode(StageMode state) { updateStageMode.Raise(state, false); }

    // Whether the speed and item worlds are open.
    static bool ItemLineCheck();

    int barIndex = LobbyPage::WorldMap;

    Child<QFFuzzetCounter> fuzzet{this, "btnFuzzet"};
    Child<CurrencyCounter> gold{this, "btnGold"};
    Child<CurrencyCounter> gem{this, "btnGem"};
    Child<Button> btnMedals{this, "btnMedals"};
    Child<Label> txtMedal{this, "txtMedal"};
    Child<Particles> fxMedal{this, "fxMedal"};
    Child<Button> btnPuzzleMode{this, "btnPuzzleMode"};

    // Refreshes the play points and, for the world map's page, fades its buttons to the rate.
    void SetState(int index, float sizeRate);
    void SmoothGoldUP(int64_t befor);
    void SmoothGemUP(int64_t befor);
    void Show(bool show);

    void Replace(int index);
    void Replace() { Replace(barIndex); }
    void StageModeUpdate();  // rewrites the medals

    void WorldChange(StageMode world);
    void SetWorldCheckIcon(StageMode world);

private:
    void OnLoad() override;
    void FollowPlayer();
    void WireShortcuts();
    void OpenAddContent(Button& pageButton);

    Button& WorldButton(StageMode world) const;
    void SetSwitching(bool switching);
    void EnterWorld(StageMode world);
    void ShowMedalsOf(StageMode world);
    void ShowMedalTooltip();

    Child<Node> worldmapGroup{this, "worldmapGroup"};
    Child<Node> rightBtnGroup{this, "rightBtnGroup"};
    Child<Node> worldLoading{this, "worldLoading"};
    Child<TweenRectArea> loadingTween{this, "loadingTween"};
    Child<Node> worldCheckIcon{this, "worldCheckIcon"};
    Child<Node> tooltipMedals{this, "tooltipMedals"};

    Child<Button> btnSubMenu{this, "btnSubMenu"};
    Child<Button> btnQuest{this, "btnQuest"};
    Child<Button> btnBattlePass{this, "btnBattlePass"};
    Child<Button> btnTrailer{this, "btnTrailer"};
    Child<Button> btnMyStage{this, "btnMyStage"};
    Child<Button> btnBest{this, "btnBest"};
    Child<Button> btnItemMode{this, "btnItemMode"};
    Child<Button> btnLineMode{this, "btnLineMode"};

    Subscription fade;
    Subscription tooltipCloser;
};
