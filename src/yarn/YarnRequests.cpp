/*
 * Sends the ability request and books the replies that change items and favorability. Screens pass
 * in what they want done afterwards, so nothing here holds on to a screen.
 */
#include "yarn/YarnRequests.h"

#include "meta/reward/Pop_Reward.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

void YarnRequests::Collect(int id, std::function<void(int64_t)> restart) {
    Request(NWMgr::senderM->SkillUse(id))
        .QuietWhenRefused()
        .Then([restart = std::move(restart)](const OneMessage& reply) {
            UIMgr::Instance->reward->Open(reply.skilluse().itemcontent(), true, true);
            restart(reply.skilluse().basetime());
        });
}

// The items are booked before the yarn is looked up, so they count even when the result is false.
bool YarnRequests::ApplyFavorability(const OneMessage::YarnFavorability& reply) {
    UserInfo::AddItems(reply.useitem());
    const auto yarn = UserInfo::TryGetUserYarn(reply.yarnid());
    if (!yarn) return false;
    UserInfo::userFavorabilityData.UpdateRemainCount(reply);
    yarn->AddFavorability(reply.resultfavorability());
    return true;
}
