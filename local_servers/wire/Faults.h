// Mishaps that a test has arranged for the next messages of a kind, on whichever server they occur.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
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
        Cut,     ///< the reply or push is not sent, and every connection closes instead
    };

    Effect effect = Effect::Drop;
    OneMessage::Type kind = OneMessage::NONE;
    int times = 1;
    ResultCode result = OneMessage::RESULT_ERROR_INVALID;
    int64_t delayMs = 0;
};

/// Faults that strike any kind at random, for soak tests: each chance to strike with one of `effects` is taken with
/// `percent` / 100 split among them, from a sequence of its own so that the client's random numbers stay as they are.
struct Mayhem {
    int percent = 0;
    std::vector<Fault::Effect> effects;
    uint32_t seed = 1;
};

class Faults {
public:
    void Add(const Fault& fault) { pending.push_back(fault); }
    void Stir(const Mayhem& mayhem);
    void Clear();

    /// Uses up one occurrence of the oldest such fault, or else strikes at random while stirred.
    std::optional<Fault> Take(Fault::Effect effect, OneMessage::Type kind);

    /// How many messages of each kind the servers have received, so that a test can aim its faults.
    void Received(OneMessage::Type kind) { ++received[kind]; }
    const std::map<OneMessage::Type, int>& ReceivedKinds() const { return received; }
    /// The arranged faults that have not struck as often as they were to.
    std::vector<Fault> Unstruck() const;

private:
    std::optional<Fault> AtRandom(Fault::Effect effect, OneMessage::Type kind);

    std::vector<Fault> pending;
    std::map<OneMessage::Type, int> received;
    Mayhem mayhem;
    std::mt19937 chance;
};

}  // namespace servers
