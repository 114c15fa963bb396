/*
 * Each setter stores one choice and returns the same object, so they chain; Then closes the chain
 * by starting the wait and registering a one-shot reader for the reply. From there a request ends
 * in the success handler, in Refused or in Lost. Both failure paths let a specific handler replace
 * the toast and then call onFailure.
 */
#include "net/Request.h"

#include "data/DataMgr.h"
#include "foundation/Deployment.h"
#include "net/NWMgr.h"
#include "net/PendingReplies.h"
#include "net/upkeep/ServerWideResults.h"
#include "ui/SystemUI.h"

Request& Request::InBackground() {
    inBackground = true;
    return *this;
}

Request& Request::WithoutIndicator() {
    showsIndicator = false;
    return *this;
}

Request& Request::QuietWhenRefused() {
    quietWhenRefused = true;
    return *this;
}

Request& Request::Within(float seconds) {
    patience = seconds;
    return *this;
}

Request& Request::OnRefused(ReplyHandler handler) {
    onRefused = std::move(handler);
    return *this;
}

Request& Request::OnLost(FailureHandler handler) {
    onLost = std::move(handler);
    return *this;
}

Request& Request::OnFailure(FailureHandler handler) {
    onFailure = std::move(handler);
    return *this;
}

void Request::Then(ReplyHandler onSuccess) {
    // Both lambdas hold their own copy of the request, as the chained temporary is gone long
    // before a reply or a timeout arrives.
    NWMgr::Pending().Begin(kind, patience, showsIndicator && !inBackground,
                           [request = *this](ResultCode cause) { request.Lost(cause); });
    NWMgr::mainReader.RegistFunc(true, kind,
                                 [request = *this, onSuccess = std::move(onSuccess)](const OneMessage& reply) {
                                     // End runs before any callback and tells whether the wait was
                                     // still open. A late refusal is dropped, because Lost has
                                     // already answered it.
                                     const bool inTime = NWMgr::Pending().End(request.kind);
                                     if (reply.result() == OneMessage::RESULT_SUCCESS) {
                                         Call(onSuccess, reply);
                                     } else if (inTime) {
                                         request.Refused(reply);
                                     }
                                 });
}

void Request::ShowError(ResultCode result) {
    const bool diskFull = result == OneMessage::RESULT_DB_ERROR && Deployment::Current().isLocal;
    SystemUI::ShowToast(DataMgr::GetString(diskFull ? "_disk_full" : "_request_error"));
}

void Request::Refused(const OneMessage& reply) const {
    if (onRefused) {
        onRefused(reply);
    } else if (!inBackground && !quietWhenRefused) {
        ShowError(reply.result());
    }
    Call(onFailure, reply.result());
}

void Request::Lost(ResultCode cause) const {
    if (onLost) {
        onLost(cause);
    } else if (!inBackground && !ServerWideResults::TellsPlayer(cause)) {
        // The default RESULT_ERROR applies here, so a lost reply shows the general text whatever
        // its cause.
        ShowError();
    }
    Call(onFailure, cause);
}
