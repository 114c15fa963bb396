// Publishing a stage, and deleting it again.
#include "data/UserStageRules.h"
#include "engine/text/Unicode.h"
#include "foundation/DataCompresser.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/realm/Refusal.h"
#include "local_servers/userstage/Gallery.h"
#include "local_servers/userstage/LargeCanvas.h"
#include "local_servers/userstage/Palettes.h"

namespace servers {
namespace {

using Register = OneMessage::CustomStageRegister;

// Unpacks and decodes the uploaded file. A file in a broken format becomes a refusal to the client
// instead of an error that escapes the handler.
FrameData PictureOf(const Register& request) {
    std::optional<FrameData> picture;
    try {
        using enum DataCompresser::CompressionType;
        picture = UserStageRules::Decode(DataCompresser::ByteDecompression(Deflate, AsBytes(request.file())));
    } catch (const FormatError&) {
        throw Refusal(OneMessage::RESULT_ERROR_INVALID);
    }
    Require(picture && UserStageRules::IsCanvasSize(picture->width, picture->height));
    // The price of the largest canvas goes by the size that the request states, so that size must
    // be the picture's real width.
    Require(picture->width == request.size() && picture->AllLineCount() >= UserStageRules::kFewestLines);
    return *picture;
}

// Takes up to three payments in turn: for the entry, for the power option and for the largest
// canvas. Items paid are added to the reply; ads are counted through AdViews or, for the canvas,
// by the stored unlock.
void PayForPublishing(const Account& account, const Register& request, Register& reply) {
    using enum UserStageRules::PowerReg;
    const Inventory inventory(account);
    reply.clear_item();
    if (static_cast<UserStageRules::RegCost>(request.regcosttype()) == UserStageRules::RegCost::Ad) {
        AdViews(account).Watch(ItemID::None);
    } else {
        *reply.add_item() = inventory.Pay(ItemID::Vorava, UserStageRules::makeVorava);
    }

    const auto power = static_cast<UserStageRules::PowerReg>(request.powerregtype());
    // The cast lets any number through. An unknown one would be charged by neither branch below,
    // yet would count for the mission and mark the stage as a power entry.
    Require(power == None || power == Beads || power == Ad);
    if (power == Beads) *reply.add_item() = inventory.Pay(ItemID::Beads, UserStageRules::powerBeads);
    if (power == Ad) AdViews(account).Watch(ItemID::None);
    if (power != None) Missions(account).Count(AchievementType::GRANDPRIX_POWER);

    const bool needsSizeAd =
        request.size() == UserStageRules::canvasSizes.back() && !Palettes(account).OwnsArtistPackage();
    // exchange reads the unlock and clears it in one step, so one ad serves one stage. Owners of
    // the artist package keep their unlock, as they never get here.
    if (needsSizeAd) Require(std::exchange(LargeCanvas::Of(account).isUnlocked, false), OneMessage::RESULT_MISMATCH);
    reply.set_isusesizead(needsSizeAd);
}

void Publish(const Account& account, const Register& request, Register& reply) {
    const Gallery gallery(account.realm);
    gallery.RequireVotingOpen();
    // Length is counted in UTF-16 units, so a character outside the basic plane, as many emoji
    // are, counts as two.
    const int titleLength = Unicode::Utf16Length(request.name());
    Require(titleLength > 0 && titleLength <= UserStageRules::nameLimit, OneMessage::RESULT_ERROR_DATA);
    Require(request.lv() >= 0 && request.lv() < std::ssize(UserStageRules::difficultys));
    // Stages of all seasons count towards the limit, and deleting one frees a place.
    Require(std::ranges::count(gallery.stages, account.uuid, &PublishedStage::authorUuid) < Define::myGallery_MaxCount,
            OneMessage::RESULT_ERROR_MAX);
    // The title, the level, the limit and the picture are checked before anything is paid or any
    // rental is used.
    const FrameData picture = PictureOf(request);

    PayForPublishing(account, request, reply);
    const std::vector<int> spentSets = Palettes(account).SpendOn(picture);
    reply.mutable_usepaletteid()->Assign(spentSets.begin(), spentSets.end());
    Missions(account).Count(AchievementType::GRANDPRIX_REGISTER);

    CustomStageData data;
    data.set_name(request.name());
    data.set_lv(request.lv());
    data.set_size(request.size());
    data.set_ispicture(request.ispicture());
    data.set_ispower(request.powerregtype() != 0);
    data.set_season(gallery.RunningSeason());
    data.set_reg(account.realm.now);
    // The uuid is read at once from the returned reference, which the next change to the gallery
    // may invalidate. The gallery gets the file as it was uploaded, not the decoded picture.
    reply.set_uuid(gallery.Publish(account, data, AsBytes(request.file())).data.uuid());
    reply.set_regtimems(account.realm.now);
    // Request and reply share one message type, and the picture needn't travel back.
    reply.clear_file();
}
const Handler kRegister(Publish);

void Delete(const Account& account, const OneMessage::CustomStageDelete& request,
            OneMessage::CustomStageDelete& reply) {
    const Gallery gallery(account.realm);
    gallery.RequireVotingOpen();
    const PublishedStage& stage = gallery.Find(request.uuid());
    Require(stage.authorUuid == account.uuid);
    Require(!stage.IsWinner(), OneMessage::RESULT_ERROR_FUNCTION);
    reply.set_timems(account.realm.now);
    // Deletion comes last because it ends the life of what the reference above names.
    gallery.Delete(stage);
}
const Handler kDelete(Delete);

}  // namespace
}  // namespace servers
