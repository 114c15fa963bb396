/*
 * Holds tokens so that they can be cancelled together.
 */
#include "engine/core/Subscription.h"

Subscription Subscriptions::Add(Subscription subscription) {
    // Sweeps out ended tokens only when the next push would reallocate, which spares the other
    // adds a scan.
    if (list.size() == list.capacity()) std::erase_if(list, [](const Subscription& old) { return !old.Active(); });
    list.push_back(subscription);
    return subscription;
}

void Subscriptions::Clear() {
    for (const Subscription& subscription : list) subscription.Cancel();
    list.clear();
}
