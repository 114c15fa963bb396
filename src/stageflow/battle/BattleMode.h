// What all battles share in the play panel: the battle server's messages, the exit button, and the restoring of a board
// that the player returns to. The battle connection ends with the mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stageflow/modes/PlayMode.h"

class BattleMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    std::string Music() const override { return "stage_4"; }
    void Ready() final;
    bool CostsToLeave() const override { return !decided; }
    // The question goes once the battle is decided: leaving then costs nothing, and the result is in sight.
    Ref<SystemPopup> AskToLeave(Action onOk) override;
    // Tells the battle server that the player has left, so that the next start does not bring the battle back.
    void LeaveThen(const std::function<void()>& then) override;

protected:
    // Keeps the board clear of the bottom bar, which stands over the foot of the panel as in a stage.
    static constexpr float kBottomReserve = 100;

    using Handler = std::function<void(const OneMessage&)>;

    virtual void SetUpBattle() = 0;

    // For as long as the mode lasts, and only for successes.
    void Listen(OneMessage::Type kind, Handler handler);
    // Takes the result over from the network manager. Whatever it says, the battle connection is closed after it.
    void ListenToResult(std::function<void(const OneMessage::BattleResult&)> handler);

    // Completes the lines whose byte is not 0, without effects, gives back the score that they made, and returns their
    // number.
    int RestoreBoard(const std::string& clearData);
    void ShowSurvivalBars();

    void Tick(float seconds) override;
    // Gives up a battle whose server has gone silent: see `kLongestSilenceMs`.
    void OnLateUpdate() override;
    void OnDestroy() override;

    // The result has come, so that leaving costs nothing.
    void Decide();
    bool decided = false;

private:
    // After the end of a round or race the server always has something to say: the next round, or the result. When
    // that much time has passed without a word, the battle can't go on for this player.
    static constexpr int64_t kLongestSilenceMs = 30'000;
    // How long a closing window waits for the battle server to hear that the player has left.
    static constexpr float kLeavingPatience = 2;

    void OnButtonExit();
    void GiveUp();
    void GiveUpSilentBattle();

    std::vector<OneMessage::Type> heardKinds;
    std::vector<Ref<SystemPopup>> leaveQuestions;
};
