#include "local_servers/userstage/Gallery.h"

#include <algorithm>

#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

void ListStagesOf(const Account& account, const OneMessage::UserGallery& request, OneMessage::UserGallery& reply) {
    for (const PublishedStage& stage : Gallery::Of(account.realm).stages) {
        if (stage.authorUuid == request.useruuid()) *reply.add_stagelist() = stage.data;
    }
}
const Handler kUserGallery(ListStagesOf);

void ListWinners(const Account& account, const OneMessage::BestGrandPrix& request, OneMessage::BestGrandPrix& reply) {
    for (const PublishedStage& stage : Gallery::Of(account.realm).stages) {
        if (stage.data.season() == request.season() && stage.data.rank() >= 0) *reply.add_stagelist() = stage.data;
    }
    std::ranges::sort(*reply.mutable_stagelist(), {}, &CustomStageData::rank);
}
const Handler kBestGrandPrix(ListWinners);

}  // namespace

Gallery& Gallery::Of(Realm& realm) {
    return Stored<Gallery>(realm);
}

}  // namespace servers
