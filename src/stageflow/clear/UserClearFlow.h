// The clear of another player's stage. A grand prix winner is treated like a built-in stage.
#pragma once

#include <memory>

#include "stageflow/clear/ReportedClearFlow.h"

// Fills in the steps that ReportedClearFlow leaves open, for a stage taken from a gallery item.
// The item is shared, so it stays valid for the flow and for a late booking alike.
class UserClearFlow : public ReportedClearFlow {
public:
    UserClearFlow(Panel_Game& panel, const StageOutcome& outcome, std::shared_ptr<GalleryItem> item)
        : ReportedClearFlow(panel, outcome), item(std::move(item)) {}

    void Report();

private:
    // The background is chosen with stage number 0, whatever the item.
    void OnAccepted() override { ShowPicture(0, item->name); }
    bool MayDoubleRewards() const override { return item->IsGrandprix(); }
    // Reads the kept reply, so it tells something only after the report has been accepted.
    bool PaidItems() const override { return !reply.customstageclear().item().empty(); }
    OneMessage::Type ClaimAdReward() const override;
    void OpenResult(ResultPopup::AnswerCallback answer) override;

    static void Book(const GalleryItem& item, const OneMessage::CustomStageClear& clear);

    const std::shared_ptr<GalleryItem> item;
};
