/*
 * Sends each request through NWMgr::senderM, then waits for the returned kind. Failures reach the
 * caller's handler as a message holding just a result, so one handler serves both outcomes.
 */
#include "net/PlayerRequestsOnline.h"

#include <memory>

#include "net/NWMgr.h"
#include "net/Request.h"

namespace {

OneMessage Refusal(ResultCode result) {
    OneMessage refusal;
    refusal.set_result(result);
    return refusal;
}

void AnswerOnce(OneMessage::Type kind, PlayerRequests::OnReply onReply) {
    // Both callbacks share one slot through the shared_ptr. The first to run takes the handler out
    // and leaves null, so a late reply after a loss can't call it again.
    const auto answer = [waiting = std::make_shared<PlayerRequests::OnReply>(std::move(onReply))](
                            const OneMessage& reply) { Call(std::exchange(*waiting, nullptr), reply); };
    Request(kind).InBackground().OnFailure([answer](ResultCode result) { answer(Refusal(result)); }).Then(answer);
}

}  // namespace

bool PlayerRequestsOnline::IsConnect() const {
    return NWMgr::senderM->IsConnect();
}

void PlayerRequestsOnline::Ping(OnReply onReply) {
    AnswerOnce(NWMgr::senderM->Ping(), std::move(onReply));
}

void PlayerRequestsOnline::UserGallery(const std::string& uuid, OnReply onReply) {
    AnswerOnce(NWMgr::senderM->UserGallery(uuid), std::move(onReply));
}

// Does without AnswerOnce, so onReply may run twice: with a refusal, then with the late reward.
void PlayerRequestsOnline::AdViewReward(int itemId, OnReply onReply) {
    // The player has watched an ad for this, so even a late reward is passed on.
    Request(NWMgr::senderM->AdViewReward(itemId))
        .OnFailure([onReply](ResultCode result) { onReply(Refusal(result)); })
        .Then(onReply);
}

void PlayerRequestsOnline::AttendanceCheck(OnReply onReply) {
    AnswerOnce(NWMgr::senderM->AttendanceCheck(), std::move(onReply));
}

void PlayerRequestsOnline::LobbyCheck(OnReply onReply) {
    AnswerOnce(NWMgr::senderM->Send_LobbyCheck(), std::move(onReply));
}

void PlayerRequestsOnline::UpdateTutorial(int index, OnReply onReply) {
    AnswerOnce(NWMgr::senderM->UpdateTutorial(index), std::move(onReply));
}

// The kind is dropped and no wait begun, so the caller learns of neither reply nor loss.
void PlayerRequestsOnline::MissionProgress(const std::vector<Achieve>& progress) {
    NWMgr::senderM->MissionProgress(progress);
}
