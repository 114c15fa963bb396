#pragma once
// The editor's second view: cuts the canvas into a stage, which the player names, tries out and publishes.

#include "data/MapCreater.h"
#include "data/UserStageRules.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

class StageMaker : public Component {
public:
    // The test play is set up, and only has to be started.
    Event<> onTempPlay;
    // Called when the server has taken the stage, even if the page is gone by then.
    Action onRegistered;

    void SetStageMakeTool(const Bitmap& cells, bool madeFromPhoto);

private:
    void OnLoad() override;
    void OnDisable() override;

    void SetStageImage();
    void ShowStage(FrameData stage);
    void EnableControls(bool value);

    bool StageNameCheck();
    bool StageNameFilterCheck() const;
    bool ConditionCheck() const;

    void TempPlay();
    void OfferRegistration();
    void QuestPowerLink(UserStageRules::RegCost regCostType);
    void StageRegister(UserStageRules::RegCost regCostType, UserStageRules::PowerReg powerRegType);
    void ShowRefusal(int result);

    int DifficultyIndex() const { return static_cast<int>(difficultySlider->Value()); }

    Child<Image> stageImage{this, "stageImage"};
    Child<TextField> stageTitleField{this, "stageTitleField"};
    Child<Label> stageTitleMsg{this, "stageTitleMsg"};
    Child<Slider> difficultySlider{this, "difficultySlider"};
    Child<Label> txtDifficulty{this, "txtDifficulty"};
    Child<Toggle> originImageToggle{this, "originImageToggle"};
    Child<Button> tempPlayBtn{this, "tempPlayBtn"};
    Child<Button> makeBtn{this, "makeBtn"};

    const MapCreater mapCreater{MapCreater::kRandomPatterns};
    ColorGrid colorData;
    bool isPhoto = false;
    FrameData frameData;  // the last cut
    int cutCount = 0;     // tells the latest cut from one that it has overtaken
};
