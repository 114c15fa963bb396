/*
 * Tests and sets single bits of the tutorial mask, and finishes a step with its reward once the
 * server accepts it.
 */
#include "state/account/TutorialModule.h"

#include "state/PlayerRequests.h"
#include "state/items/PlayerWallet.h"

namespace {

// No bit for a step outside the mask.
int64_t BitOf(TutorialType step) {
    const auto index = static_cast<unsigned>(step);
    // LineStage_2, bit 32, needs the 64-bit shift. A negative step becomes a huge unsigned index
    // and also gets 0.
    return index < 64 ? int64_t{1} << index : 0;
}

}  // namespace

bool TutorialModule::IsTutoEnd(TutorialType tType) const {
    // SpeedWorld_1 counts as finished whatever the mask says.
    return tType == TutorialType::SpeedWorld_1 || (account->tutorial() & BitOf(tType)) != 0;
}

void TutorialModule::CompleteTuto(TutorialType tType) const {
    SetTutorial(account->tutorial() | BitOf(tType));
}

void TutorialModule::SetTutorial(int64_t bit) const {
    account->set_tutorial(bit);
}

void TutorialModule::UpdateTutorial(TutorialType tType, std::function<void(bool)> OnResult) const {
    // The callback copies this view, which is just a pointer, so the account record must outlive
    // the request.
    PlayerRequests::Current().UpdateTutorial(
        static_cast<int>(tType), [*this, OnResult = std::move(OnResult)](const OneMessage& reply) {
            const bool accepted = reply.result() == OneMessage::RESULT_SUCCESS;
            if (accepted) {
                PlayerWallet::AddItems(reply.updatetutorial().item());
                CompleteTuto(static_cast<TutorialType>(reply.updatetutorial().index()));
            }
            Call(OnResult, accepted);
        });
}
