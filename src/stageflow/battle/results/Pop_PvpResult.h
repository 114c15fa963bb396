// The outcome of a duel, with its picture, time and points. No flow opens it at present.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"
#include "ui/SystemPopup.h"

class Pop_PvpResult : public PopupBase {
public:
    // The numbers go straight into the animator's "result" parameter as 1, 2 and 3, so they must
    // stay in step with it.
    enum class PvpResult { Loss = 1, Draw, Win };
    using AnswerCallback = std::function<void(Pop_PvpResult*, SystemPopup::Answer)>;

    void Open(PvpResult pvpResult, int seconds, int points, Sprite icon, AnswerCallback answer);
    // Only runs the callback and closes nothing itself; the handler receives the popup and can
    // close it.
    void OnButtonUp(SystemPopup::Answer btn) { Call(Answer, this, btn); }

    using PopupBase::Close;
    bool Close(bool esc) override;

private:
    void OnLoad() override;

    Child<Animator> resultAnimator{this, "resultAnimator"};
    Child<Image> Picture{this, "Picture"};
    Child<Label> playTime{this, "playTime"};
    Child<Label> pvpPoint{this, "pvpPoint"};
    Child<Button> btnOk{this, "btnOk"};
    // Stays set after it has run, until the next Open replaces it.
    AnswerCallback Answer;
};
