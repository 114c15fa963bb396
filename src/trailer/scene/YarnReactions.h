// What the yarn does in one of the player's own trailers: it shows its mood about the score, falls silent, says
// something, and starts over. A tap on its icon pets it, as often as the day allows.
#pragma once

#include "trailer/room/Trailer.h"
#include "trailer/scene/TrailerEffects.h"
#include "trailer/scene/UI_Trailer_YarnDialog.h"
#include "trailer/scene/UI_Trailer_YarnEmoji.h"

class UserYarnData;

class YarnReactions : public Component {
public:
    Child<UI_Trailer_YarnDialog> yarnDialog{this, "yarnDialog"};

    // Whether petting that yarn in that trailer would gain anything today.
    static bool CanPet(int yarnId, int carIndex);
    // From 0, the worst, to 4.
    static int MoodOf(YarnRate rate, int score);

    // Starts over, if the room has a yarn of the player's.
    void UpdateYarnEmoji(int score, bool withSound);
    void Stop();
    void SetShow(bool shown) { node->visible = shown; }

private:
    enum class YarnState { Emoji = 1, DialogWaiting, Dialog };

    void OnLoad() override;
    void OnDisable() override { Stop(); }

    void YarnChangeState(YarnState state);
    void Speak(const UserYarnData& yarn);
    void Tick();
    void YarnTouch();

    Child<Trailer> room{this, "room"};
    Child<TrailerEffects> effects{this, "effects"};
    Child<UI_Trailer_YarnEmoji> yarnEmoji{this, "yarnEmoji"};

    YarnState yarnState = YarnState::Emoji;
    float yanrActionCoolDown = 0;
    int mood = 0;
    Subscription emojiLogic;
};
