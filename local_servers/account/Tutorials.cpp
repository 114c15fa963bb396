/*
 * Keeps the finished steps as bits of one stored mask, which a Tutorials object changes through a
 * reference. Finish sets a step's bit and hands over its gifts in the same call, so the bit also
 * guards against giving them twice in a row. Two handlers use this for a client that finishes a
 * step or answers the offer to skip, and the account check reports the mask.
 */
#include "local_servers/account/Tutorials.h"

#include "local_servers/account/Profile.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kSpeedWorldItems = 1;
constexpr int kLineWorldHints = 28;

struct Gift {
    int step;
    int itemId;
    int count;
};
// The first yarn that the line world's welcome hands over is the one every account starts with (Yarns), so that
// step gives nothing of its own.
constexpr Gift kGifts[] = {
    {kSpeedWorldItems, ItemID::InItem_1_MapHack, 3},     {kSpeedWorldItems, ItemID::InItem_2_Time, 3},
    {kSpeedWorldItems, ItemID::InItem_3_Bulb, 3},        {kSpeedWorldItems, ItemID::InItem_4_Combo, 3},
    {kLineWorldHints, ItemID::InItem_Linestage_Hint, 3},
};

struct FinishedSteps {
    int64_t mask = 0;
    RECORD("FinishedSteps", mask)
};

int64_t BitOf(int step) {
    // Steps run from 0 to 32. The last one needs bit 32, which is why the shifted 1 has 64 bits.
    Require(step >= 0 && step < Tutorials::kStepCount);
    return int64_t{1} << step;
}

void FillAccount(const Account& account, OneMessage::AccountCheck& record) {
    record.set_tutorial(Tutorials(account).Mask());
}
const Fills<OneMessage::AccountCheck> kAccount(FillAccount);

void FinishStep(const Account& account, const OneMessage::UpdateTutorial& request, OneMessage::UpdateTutorial& reply) {
    for (const ItemContent& gift : Tutorials(account).Finish(request.index())) *reply.add_item() = gift;
}
const Handler kUpdateTutorial(FinishStep);

void AnswerSkipOffer(const Account& account, const OneMessage::SkipTutorial& request, OneMessage::SkipTutorial& reply) {
    const Tutorials tutorials(account);
    // Either answer uses up the offer. Declining leaves the mask as it was.
    Profile::Of(account).maySkipTutorials = false;
    if (request.isskp()) {
        for (const ItemContent& gift : tutorials.FinishAll()) *reply.add_item() = gift;
    }
    // Read after the steps are finished, so that the reply includes their bits.
    reply.set_skipbit(tutorials.Mask());
}
const Handler kSkipTutorial(AnswerSkipOffer);

}  // namespace

Tutorials::Tutorials(const Account& account) : account(account), mask(Stored<FinishedSteps>(account).mask) {}

std::vector<ItemContent> Tutorials::Finish(int step) const {
    std::vector<ItemContent> gifts;
    // A step already finished gives an empty list. Finishing step 1 returns four gifts at first,
    // and nothing when the client sends it again.
    if (mask & BitOf(step)) return gifts;
    mask |= BitOf(step);
    for (const Gift& gift : kGifts) {
        if (gift.step == step) gifts.push_back(Inventory(account).Give(gift.itemId, gift.count).item);
    }
    return gifts;
}

std::vector<ItemContent> Tutorials::FinishAll() const {
    Profile::Of(account).maySkipTutorials = false;
    std::vector<ItemContent> gifts;
    // Steps finished earlier add nothing, so skipping gives just the gifts that are still
    // outstanding.
    for (int step = 0; step < kStepCount; ++step) std::ranges::copy(Finish(step), std::back_inserter(gifts));
    return gifts;
}

void Tutorials::Forget(int step) const {
    mask &= ~BitOf(step);
}

}  // namespace servers
