// Mishaps that a test has arranged for the next messages of a kind, on whichever server they occur.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/Protocol.h"

namespace servers {

struct Fault {
    enum class Effect {
        Refuse,  ///< the request is answered with `result` and not carried out
        Drop,    ///< the request is neither carried out nor answered
        Lose,    ///< the reply or push is not sent
        Delay,   ///< the reply or push is sent `delayMs` late
        Strip,   ///< the reply or push lacks its sub-message
    };

    Effect effect = Effect::Drop;
    OneMessage::Type kind = OneMessage::NONE;
    int times = 1;
    ResultCode result = OneMessage::RESULT_ERROR_INVALID;
    int64_t delayMs = 0;
};

class Faults {
public:
    void Add(const Fault& fault) { pending.push_back(fault); }
    void Clear() { pending.clear(); }

    /// Uses up one occurrence of the oldest such fault.
    std::optional<Fault> Take(Fault::Effect effect, OneMessage::Type kind);

private:
    std::vector<Fault> pending;
};

}  // namespace servers
