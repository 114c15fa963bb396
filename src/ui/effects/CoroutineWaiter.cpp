/*
 * Recycles ended tokens through one pool: EndWait puts a token in after its callback, and
 * GetWaiter resets it for the next motion.
 */
#include "ui/effects/CoroutineWaiter.h"

namespace {

std::vector<CoroutineWaiter::Ptr> pool;

}  // namespace

CoroutineWaiter::Ptr CoroutineWaiter::GetWaiter(Action endCall) {
    Ptr waiter;
    // An empty Ptr counts 0, which starts the loop. A token still held elsewhere counts more than
    // 1 and leaves the pool for good.
    while (waiter.use_count() != 1 && !pool.empty()) {
        waiter = std::move(pool.back());
        pool.pop_back();
    }
    if (waiter.use_count() != 1) waiter = std::make_shared<CoroutineWaiter>();
    waiter->endWaite = false;
    waiter->EndCall = std::move(endCall);
    return waiter;
}

void CoroutineWaiter::EndWait() {
    if (std::exchange(endWaite, true)) return;
    // Keeps the token alive if the callback drops the last other reference.
    Ptr self = shared_from_this();
    Call(std::exchange(EndCall, nullptr));
    // Pooled only now, so that a GetWaiter inside the callback cannot be handed this very token.
    pool.push_back(std::move(self));
}
