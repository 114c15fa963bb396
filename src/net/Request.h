// The usual wait for a reply: the loading indicator is on until the reply is there, a failure shows the toast
// "_request_error", and the wait always ends.
//
//     Request(NWMgr::senderM->Send_ShopBuy(id)).Then([self = Ref(this)](const OneMessage& reply) {
//         UserInfo::AddItems(reply.shopbuy().buyitem());
//         if (self) self->Redraw();
//     });
//
// A request fails when it is refused (a result other than success, or a missing sub-message) or when its reply is lost
// (it is late, a server-wide result stands in for it, or the connection is cut). A late reply that is a success still
// reaches Then, so that the player gets what the server has booked. Callbacks outlive screens: capture a Ref.
//
// As with every one-shot handler, a second request of a kind takes the place of the first. A return to the title ends
// all waits without a word.
#pragma once

#include <functional>

#include "protocol/Protocol.h"

class [[nodiscard]] Request {
public:
    using ReplyHandler = std::function<void(const OneMessage& reply)>;
    // A lost reply counts as the server-wide result that stood in for it, or else as ERROR_NOREPLAY.
    using FailureHandler = std::function<void(ResultCode result)>;

    // For the request of that kind that has just been sent.
    explicit Request(OneMessage::Type kind) : kind(kind) {}

    // Without the loading indicator and without toasts.
    [[nodiscard]] Request& InBackground();
    // Without the loading indicator; failures are still told.
    [[nodiscard]] Request& WithoutIndicator();
    // A refusal shows nothing: for requests whose refusal leaves the screen as it was. A lost reply is still told.
    [[nodiscard]] Request& QuietWhenRefused();
    // How long the reply may take, in real seconds.
    [[nodiscard]] Request& Within(float seconds);
    // Answers a refusal in place of the toast.
    [[nodiscard]] Request& OnRefused(ReplyHandler handler);
    // Answers a lost reply in place of the toast.
    [[nodiscard]] Request& OnLost(FailureHandler handler);
    // Runs once after either failure has been answered: the place to give buttons back.
    [[nodiscard]] Request& OnFailure(FailureHandler handler);

    // Starts the wait. The indicator is off again by the time that any callback runs.
    void Then(ReplyHandler onSuccess);

    // The toast of a failed request, for an OnRefused that knows only some of the results. A full disk under the local
    // servers is named as such.
    static void ShowError(ResultCode result = OneMessage::RESULT_ERROR);

private:
    static constexpr float kUsualPatience = 10;

    void Refused(const OneMessage& reply) const;
    void Lost(ResultCode cause) const;

    OneMessage::Type kind;
    bool inBackground = false;
    bool showsIndicator = true;
    bool quietWhenRefused = false;
    float patience = kUsualPatience;
    ReplyHandler onRefused;
    FailureHandler onLost;
    FailureHandler onFailure;
};
