// The clear of a stage that pays: the report to the server, the picture, now and then the offer to double the rewards
// for an ad, and the result. The reply is booked even when it comes after the panel has given up on it.
#pragma once

#include "board/rules/SuccessRules.h"
#include "net/Request.h"
#include "stageflow/StageOutcome.h"
#include "stageflow/clear/ClearFlow.h"
#include "stageflow/popups/ResultPopup.h"
#include "state/UserInfo.h"

class ReportedClearFlow : public ClearFlow {
public:
    ReportedClearFlow(Panel_Game& panel, const StageOutcome& outcome) : ClearFlow(panel), outcome(outcome) {}

protected:
    // Waits for the reply to the report that has just been sent. `book` must not need the flow.
    void AwaitReply(OneMessage::Type kind, Request::ReplyHandler book);

    template <class Clear>
    static void BookRewards(const Clear& clear) {
        UserInfo::AddItems(clear.item());
        if (clear.has_furniturebox()) UserInfo::AddFurnitureBox(clear.furniturebox());
    }

    virtual void OnAccepted() = 0;
    virtual bool MayDoubleRewards() const = 0;
    virtual bool PaidItems() const = 0;
    virtual OneMessage::Type ClaimAdReward() const = 0;
    virtual void OpenResult(ResultPopup::AnswerCallback answer) = 0;

    const StageOutcome outcome;
    OneMessage reply;
    bool adReward = false;

private:
    void AfterPicture() override;
    void OfferDoubleReward();
    void OnAdWatched();
    void ShowResult();

    Ref<SystemPopup> offer;
};
