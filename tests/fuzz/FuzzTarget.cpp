/*
 * Pairs each reader of outside bytes with a function that makes sound inputs for it, and lists the
 * pairs by name. Most seeds come out of the game's own encoders and savers, run on the signed-in
 * player's state and the loaded tables, so they can be made only once a client is in the lobby. A
 * reader swallows just the exceptions that its format may end in; any other reaches the caller as
 * a failure. The dispatch reader also needs FuzzTarget::session set, because it runs frames and
 * leads the client back to the lobby after each input.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <fstream>

#include <google/protobuf/text_format.h>

#include "assets/PatchList.h"
#include "board/resume/GameSnapShot.h"
#include "board/resume/LineModeSnapShot.h"
#include "data/DataMgr.h"
#include "data/LanguageFile.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/graphics/ShrinkingDecoder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "foundation/DataCompresser.h"
#include "foundation/TavikConverter.h"
#include "net/NWMgr.h"
#include "net/account/LinkRequests.h"
#include "protocol/Frame.h"
#include "state/UserInfo.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/system/BoardMessage.h"
#include "userstage/editor/CanvasFile.h"

namespace {

using Seeds = std::vector<Bytes>;

// The number also names the resume file, so the stage that is saved, the path that is overwritten
// and the stage that is loaded must agree.
constexpr int kSpecialStage = 7000;
constexpr int kLineStage = 20005;
constexpr auto kDeflate = DataCompresser::CompressionType::Deflate;
// Saving, loading and CanvasFilePath all build on this owner; with another one in any of them, the
// input would land in a file that nobody loads.
constexpr std::string_view kCanvasOwner = "5e1f";
constexpr int kCanvasSide = 20;

// A language file as the packer writes it, with a record that ends the second language and the escapes it uses.
constexpr std::string_view kLanguageFile =
    R"([{"key":"_ok","translate":["확인","OK","確定","OK","OK"]},)"
    R"({"key":"_stage_title","translate":["스테이지 {0}\n\"{1}\"","Stage {0}\n\"{1}\"","關卡 {0}","ステージ {0}","Màn {0}"]},)"
    R"({"key":"_only_korean","translate":["털실"]},{"key":"_late","translate":["🍉","🍉","🍉","🍉","🍉"]}])";

// The input is read once for each language, as a record may hold fewer translations than there are
// languages: _only_korean has one. The catch stands inside the loop so that a failure in one
// language does not skip the others.
void ReadLanguageFiles(ByteView input) {
    for (int lngIdx = 0; lngIdx < Language::Count; ++lngIdx) {
        try {
            ReadLanguageFile(AsText(input), lngIdx);
        } catch (const FormatError&) {  // what a broken file is to end in
        }
    }
}

// The packed texts of the servers, one to a line, in the order in which EnvelopeWithTexts takes them.
constexpr std::string_view kPackedTexts = R"(8,20500,20600
30001,2/30003,0
20004,1773499600000/30001,1773499600000
40121,1/40201,0
20500,20600|120001,20002,1
1/0:1,2:1
110000:2,110001:1
1773489500000,80001,20001,100,_mailtitle_80001,_mailcontent_80001
7f3a,Bobbin,110000,1,12,30,1773489500000
maintenance,1773489600000/1773493200000)";

// Missing lines become empty texts and surplus lines are ignored, so any input fills the envelope.
// A line break lost to damage moves each later text up by one field, which hands the decoders
// texts meant for their neighbours.
OneMessage EnvelopeWithTexts(std::string_view lines) {
    const std::vector<std::string_view> texts = Split(lines, '\n');
    // The position lives in the lambda itself, so the order of the calls below decides which line
    // goes where.
    auto take = [&, index = size_t{0}]() mutable { return std::string(index < texts.size() ? texts[index++] : ""); };
    OneMessage envelope;
    OneMessage::DailyRefresh& refresh = *envelope.mutable_dailyrefresh();
    refresh.set_day(20526);
    refresh.add_itemsellschedule(take());
    refresh.set_dailyshop(take());
    refresh.set_useunlimiteditem(take());
    refresh.set_campingcarshopbuy(take());
    refresh.set_furnituresellschedule(take());
    refresh.set_dailyfavorabilitydata(take());
    refresh.set_dailyfavorabilitygiftdata(take());
    envelope.mutable_lobbycheck()->add_maillist(take());
    envelope.mutable_accountcheck2()->add_friendlist(take());
    envelope.mutable_notice()->set_message(take());
    return envelope;
}

// Looks only at which parts are present, not at the envelope's type or result, so one envelope can
// reach all of these decoders at once. Absent parts are skipped, or their defaults would be
// applied to the player.
void ApplyToPlayer(const OneMessage& envelope) {
    if (envelope.has_accountcheck()) UserInfo::SetAccount(envelope.accountcheck());
    if (envelope.has_accountcheckextend()) UserInfo::SetAccountCheckExtend(envelope.accountcheckextend());
    if (envelope.has_dailyrefresh()) UserInfo::DailyRefresh(envelope.dailyrefresh());
    if (envelope.has_accountcheck2()) UserInfo::SetAccount2(envelope.accountcheck2());
    if (envelope.has_lobbycheck()) UserInfo::SettingUserMail(envelope.lobbycheck());
    if (envelope.has_shopbuy()) UserInfo::AddItems(envelope.shopbuy().buyitem());
    if (envelope.has_notice()) BoardMessage::Decode(envelope.notice().message());
}

Seeds FrameSeeds() {
    // The texts come first because the parts below are added to this envelope. The account is a
    // copy of the signed-in player's, of which only the stage info is replaced.
    OneMessage envelope = EnvelopeWithTexts(kPackedTexts);
    *envelope.mutable_accountcheck() = UserInfo::account;
    envelope.mutable_accountcheck()->set_stageinfo("\x77\x13\x05");
    // Merging keeps the fields that are already set, where ParseFromString would clear them first.
    // A field name that the schema no longer knows makes it return false.
    const bool parsed = google::protobuf::TextFormat::MergeFromString(R"(
        accountCheckExtend { campingCarInfo { size: 9 } furnitureInfo { uuid: "a" id: 120001 posX: -1 posY: -1 } }
        shopBuy { buyItem { id: 40001 number: 1 item { id: 110002 number: 1 } } buyItem { id: 20001 number: -5 } })",
                                                                      &envelope);
    if (!parsed) throw std::logic_error("the seed no longer fits the schema");
    return {Frame{.payload = ToBytes(envelope.SerializeAsString())}.Encode()};
}

// A payload that is no valid envelope is dropped and the next frame is still read; the loop ends
// when the reader yields no further frame.
void ReadFrames(ByteView input) {
    FrameReader reader;
    reader.Append(input);
    while (const std::optional<Frame> frame = reader.Next()) {
        OneMessage envelope;
        if (envelope.ParseFromArray(frame->payload.data(), static_cast<int>(frame->payload.size())))
            ApplyToPlayer(envelope);
    }
}

// The same envelope as a message of every kind, each a frame of its own, and one of them refused.
Seeds DispatchSeeds() {
    const Bytes envelope = FrameSeeds().front();
    // Takes the seed out of its frame again, so that only the type and the result have to change
    // between the messages. The frame was encoded just before, which is why its presence is not
    // checked below.
    const std::optional<Frame> parsed = [&] {
        FrameReader reader;
        reader.Append(envelope);
        return reader.Next();
    }();
    OneMessage message;
    message.ParseFromArray(parsed->payload.data(), static_cast<int>(parsed->payload.size()));
    Seeds seeds;
    // The kinds come from the schema's descriptor, so a kind added there gets its seed without a
    // change here.
    const google::protobuf::EnumDescriptor& kinds = *OneMessage::Type_descriptor();
    for (int index = 0; index < kinds.value_count(); ++index) {
        message.set_type(static_cast<OneMessage::Type>(kinds.value(index)->number()));
        // The kinds at index 6, 13, 20 and so on carry a refusal, the others a success.
        message.set_result(index % 7 == 6 ? OneMessage::RESULT_INVALID_PACKET : OneMessage::RESULT_SUCCESS);
        seeds.push_back(Frame{.payload = ToBytes(message.SerializeAsString())}.Encode());
    }
    return seeds;
}

// UIMgr may have no instance at the moment, so that is tested before it is asked.
bool HasPopup() {
    return SystemUI::HasPopup() || (UIMgr::Instance && UIMgr::Instance->HasPopup());
}

// Runs frames in which a logged error or an overflowing label is no fault: hostile replies may cause either.
void RunFrames(int count) {
    try {
        FuzzTarget::session->Step(count);
    } catch (const drive::Failure&) {
    }
}

// What a message led to, undone for the next input: the game is in the lobby, signed in, without a popup.
void ReturnToLobby() {
    constexpr int kMostBacks = 8;
    drive::Session& session = *FuzzTarget::session;
    // A quit asked for by a message, or by a press of Back in the loop, would end the client for
    // all later inputs; it is withdrawn here and after each press.
    Engine::CancelQuit();
    // The count is limited because a popup may not give way to Back. What still stands after eight
    // presses is left to the return through the title.
    for (int pressed = 0; pressed < kMostBacks && HasPopup(); ++pressed) {
        try {
            session.Press(Key::Back);
        } catch (const drive::Failure&) {
        }
        Engine::CancelQuit();
    }
    // The cheap way out, for inputs that did no lasting harm to the scene or the connection.
    // Otherwise the client goes through the title and plays its way into the lobby anew; if that
    // fails too, it is only logged, and the next input starts from wherever the client stands.
    if (Scenes::ActiveName() == "Lobby" && NWMgr::senderM->IsConnect() && !HasPopup()) return;
    try {
        NWMgr::GotoTitle(false);
        drive::Step::Run(session, "lobby");
    } catch (const drive::Failure& failure) {
        Log::Warning("The fuzzed client could not return to the lobby: {}", failure.what());
    }
}

// Each frame of the input reaches the dispatcher as if the game server had sent it, and frames run after it, so that
// the handlers, the screens that they open and their timers all see it.
void DispatchFrames(ByteView input) {
    constexpr int kFramesAfterEach = 3;
    FrameReader reader;
    reader.Append(input);
    while (const std::optional<Frame> frame = reader.Next()) {
        // The payload goes straight to the reader of the main connection, without a socket. Frames
        // of one input build on what the earlier ones left, since the return to the lobby waits
        // until the last.
        NWMgr::mainReader.MessageRead(frame->payload);
        RunFrames(kFramesAfterEach);
    }
    ReturnToLobby();
}

// Three records of different shapes. ReadRecords reads each input as all three, so a sound seed is
// also read as two types that it was not written from.
Seeds RecordSeeds() {
    return {TavikConverter::Serialize(UserInfo::localData), TavikConverter::Serialize(DataMgr::tables.stageStruct),
            TavikConverter::Serialize(DataMgr::tables.shopDatas)};
}

// The unnamed argument only supplies the type. The input goes into a fresh record, so the live
// player data and tables stay as they are for the next input.
template <class Record>
void ReadLike(const Record&, ByteView input) {
    Record record;
    TavikConverter::Deserialize(input, record);
}

void ReadRecords(ByteView input) {
    ReadLike(UserInfo::localData, input);
    ReadLike(DataMgr::tables.stageStruct, input);
    ReadLike(DataMgr::tables.shopDatas, input);
}

// The same picture plain and deflated. ReadPicture tries both readings on whatever it gets, so
// each seed is sound for one of them.
Seeds PictureSeeds() {
    Bytes picture;
    DataMgr::GetStageData(kLineStage)->frameData.WriteStream(picture);
    return {picture, DataCompresser::ByteCompression(kDeflate, picture, picture.size())};
}

void ReadPicture(ByteView input) {
    try {
        FrameData(input).ToColorGrid();
    } catch (const FormatError&) {  // what a damaged picture is to end in
    }
    // A try of its own, so that a plain reading that fails does not keep the input from being
    // inflated.
    try {
        FrameDataReader().BinaryToImageFormat(DataCompresser::ByteDecompression(kDeflate, input));
    } catch (const FormatError&) {
    }
}

// A photo that the player picks, as the photo maker reads it: shrunk as its rows come where it can be.
Seeds PhotoSeeds() {
    // Odd sides, so that halving leaves a remainder, and one half-transparent pixel among opaque
    // ones.
    Bitmap photo(9, 7, {200, 80, 60, 255});
    photo.At(4, 3) = {10, 200, 30, 128};
    return {photo.EncodePng()};
}

void ReadPhoto(ByteView input) {
    // Integer halving turns 9 by 7 into 4 by 3. A side of 1 would become 0, so the result is held
    // at 1 or more.
    DecodeShrunk(input, [](Vec2i size) { return glm::max(size / 2, Vec2i(1)); });
}

void ReadPatchList(ByteView input) {
    try {
        // The body is parsed only if the header was accepted; damage to the header ends the input
        // there.
        PatchList::ParseBody(PatchList::ParseHeader(AsText(input), "1.0.0").body);
    } catch (const std::runtime_error&) {  // what a malformed header is to end in
    }
}

std::vector<std::filesystem::path> ResumeFiles() {
    return {SnapShot::PathOf(std::to_string(kSpecialStage)), SnapShot::PathOf("LM")};
}

// Loads both stages and saves them, which writes the files that are read back as seeds. A file
// that was not written makes value() throw.
Seeds ResumeSeeds() {
    GameSnapShot special;
    special.LoadSnapShot(kSpecialStage);
    special.Save();
    LineModeSnapShot line;
    line.LoadSnapShot(kLineStage);
    line.Save();
    Seeds seeds;
    for (const auto& file : ResumeFiles()) seeds.push_back(Files::Read(file).value());
    return seeds;
}

void ReadResumeFiles(ByteView input) {
    // Both files get the same input, so each loader also meets the other's format. The stream is a
    // temporary and closes at the end of the statement, before the loaders open the files.
    for (const auto& file : ResumeFiles()) std::ofstream(file, std::ios::binary) << AsText(input);
    GameSnapShot().LoadSnapShot(kSpecialStage);
    LineModeSnapShot().LoadSnapShot(kLineStage);
}

std::filesystem::path CanvasFilePath() {
    return LocalRecords::CanvasPath(fmt::format("/{}_canvas.save", kCanvasOwner)).value();
}

Seeds CanvasSeeds() {
    constexpr Color32 kRed{200, 80, 60, 255};
    CanvasFile(std::string(kCanvasOwner)).Save({.cells = Bitmap(kCanvasSide, kCanvasSide, kRed), .palette = {kRed}});
    return {Files::Read(CanvasFilePath()).value()};
}

void ReadCanvasFile(ByteView input) {
    // The file must be complete before Load; the temporary stream sees to that by closing here.
    std::ofstream(CanvasFilePath(), std::ios::binary) << AsText(input);
    CanvasFile(std::string(kCanvasOwner)).Load();
}

}  // namespace

// The list is built on the first call and kept, so references and indexes into it stay valid. It
// holds functions rather than seeds, and can thus be asked for names and its size before any
// client runs. A target's name serves as command-line argument and as test name.
const std::vector<FuzzTarget>& FuzzTarget::All() {
    static const std::vector<FuzzTarget> targets{
        {"frames", FrameSeeds, ReadFrames},
        {"dispatch", DispatchSeeds, DispatchFrames},
        {"texts", [] { return Seeds{ToBytes(kPackedTexts)}; },
         [](ByteView input) { ApplyToPlayer(EnvelopeWithTexts(AsText(input))); }},
        {"records", RecordSeeds, ReadRecords},
        {"language_file", [] { return Seeds{ToBytes(kLanguageFile)}; }, ReadLanguageFiles},
        {"pictures", PictureSeeds, ReadPicture},
        {"photos", PhotoSeeds, ReadPhoto},
        {"patch_list", [] { return Seeds{Files::Read(Resources::PackageFolder() / "cdn/Patch.txt").value()}; },
         ReadPatchList},
        {"resume", ResumeSeeds, ReadResumeFiles},
        {"canvas", CanvasSeeds, ReadCanvasFile},
        {"links",
         [] {
             // %33 is the escape of the digit 3, so this link also exercises the unescaping: its
             // userUuid reads 7f3a.
             return Seeds{ToBytes("tasselkin://open?userUuid=7f%33a&code=12"),
                          ToBytes("tasselkin://open?type=coupon&code=WOOL")};
         },
         [](ByteView input) { LinkRequests::Parse(AsText(input)); }},
    };
    return targets;
}
