/*
 * Takes a link's query apart into a flat list of names and values, recognises a coupon or an
 * invitation in it, and holds the result until it can be sent. A per-frame check does the waiting,
 * and a newer valid link replaces it.
 */
#include "net/account/LinkRequests.h"

#include <algorithm>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/time/Timers.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"

namespace {

// "?type=coupon&code=AB12#top" gives type, coupon, code, AB12. The fragment is cut first so that
// it does not end up in the last value.
std::vector<std::string> QueryPieces(std::string_view url) {
    url = url.substr(0, url.find('#'));
    const size_t start = url.find('?');
    if (start == std::string_view::npos) return {};

    std::string query(url.substr(start + 1));
    std::ranges::replace_if(query, [](char letter) { return letter == '=' || letter == ','; }, '&');
    std::vector<std::string> pieces;
    for (const std::string_view piece : Split(query, '&')) {
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

// Being connected is not enough: the connection must be to the game server, and the player's Uuid
// must be known.
bool IsSignedIn() {
    return NWMgr::senderM->IsConnect() && !NWMgr::IsOnLoginServer() && !UserInfo::Uuid().empty();
}

}  // namespace

std::optional<LinkRequests::Link> LinkRequests::Parse(std::string_view url) {
    const std::vector<std::string> splits = QueryPieces(url);
    // A coupon is recognised only with type and code in this order at the front.
    if (splits.size() > 3 && splits[0] == "type" && splits[1] == "coupon" && splits[2] == "code") {
        return Link{.code = splits[3]};
    }

    Link invitation;
    // Names sit at even places with their values after them. A last name without a value is
    // skipped, and a repeated name keeps its last value.
    for (size_t i = 0; i + 1 < splits.size(); i += 2) {
        if (splits[i] == "userUuid") invitation.friendUuid = splits[i + 1];
        if (splits[i] == "code") invitation.code = splits[i + 1];
    }
    if (invitation.friendUuid.empty() || invitation.code.empty()) return std::nullopt;
    return invitation;
}

void LinkRequests::UrlReceived(std::string_view url) {
    const auto link = Parse(url);
    if (!link) return;

    // Cancelled only after the new link has parsed, so an unrelated link leaves a waiting one in
    // place.
    deeplinkSender.Cancel();
    deeplinkSender = Timers::EveryFrame(this, [this, link = *link] {
        if (!IsSignedIn()) return;
        deeplinkSender.Cancel();
        if (link.friendUuid.empty()) {
            NWMgr::senderM->Coupon(link.code);
        } else {
            NWMgr::senderM->FriendAction(OneMessage::FRIEND_ACTION_INVITE_AGREE, link.friendUuid, link.code);
        }
    });
}
