/*
 * Polls the future in a coroutine, so that get() finds it done.
 */
#include "engine/storage/DiskQueue.h"

#include "engine/time/Job.h"

Routine DiskQueue::AfterWrite(std::shared_future<bool> written, std::function<void(bool written)> then) {
    co_await Until([written] { return IsDone(written); });
    then(written.get());
}
