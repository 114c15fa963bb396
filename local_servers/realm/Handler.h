// How a feature plugs into the game server. Each of these is a constant at file scope, which registers a function.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "local_servers/realm/Account.h"
#include "local_servers/realm/Refusal.h"
#include "protocol/Protocol.h"

namespace servers {

/// Answers the kind whose sub-message the function takes. The reply starts as a copy of the request, since clients
/// expect their fields echoed; a refused request is echoed unchanged.
class Handler {
public:
    template <class Body>
    explicit Handler(void (*answer)(const Account& account, const Body& request, Body& reply)) {
        Register(*Body::descriptor(), [answer](const Account& account, google::protobuf::Message& body) {
            auto& reply = static_cast<Body&>(body);
            answer(account, Body(reply), reply);
        });
    }

    /// Runs the handler of the request's kind. Throws a Refusal when there is none.
    static OneMessage Answer(const Account& account, const OneMessage& request);

private:
    using Function = std::function<void(const Account&, google::protobuf::Message&)>;

    static void Register(const google::protobuf::Descriptor& body, Function function);
    static std::map<const google::protobuf::Descriptor*, Function>& All();
};

/// Functions that are all called on one occasion, in no particular order.
template <class Occasion, class... Arguments>
class Hook {
public:
    using Function = void (*)(const Account& account, Arguments...);

    explicit Hook(Function function) { All().push_back(function); }

    static void Run(const Account& account, Arguments... arguments) {
        for (const Function function : All()) function(account, arguments...);
    }

private:
    static std::vector<Function>& All() {
        static std::vector<Function> functions;
        return functions;
    }
};

/// Gives a new account, real or made up, its starting goods.
using OnNewAccount = Hook<struct NewAccount>;

/// Gives made-up player number `index` a past, after OnNewAccount.
using OnMadeUpPlayer = Hook<struct MadeUpPlayer, int>;

/// Fills a feature's fields of a message that many share: AccountCheck, AccountCheckExtend, AccountCheck2,
/// DailyRefresh or LobbyCheck.
template <class Body>
using Fills = Hook<Body, Body&>;

/// The request with the given result, and with its sub-message even if it came without.
OneMessage Echo(const OneMessage& request, ResultCode result = OneMessage::RESULT_SUCCESS);

}  // namespace servers
