/*
 * Hands out the installed host, or a shared playerless one while the pointer is null. The pointer
 * is not owned here.
 */
#include "data/DataHost.h"

namespace {

DataHost* installed = nullptr;

}  // namespace

DataHost& DataHost::Current() {
    static DataHost withoutPlayer;
    return installed ? *installed : withoutPlayer;
}

void DataHost::Install(DataHost* host) {
    installed = host;
}
