/*
 * Tests the gallery of player-made stages: its sorting, the atlas that its pictures are drawn
 * into, the files kept on disk and the downloads. GalleryTest logs in and readies the cache, and
 * GalleryDownloadTest adds a local web server that answers for the map address. A picture goes
 * from the server through the cache to the callback given to LoadImage, which notes its uuid in
 * shown.
 */
#include "engine/network/Http.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "foundation/DataCompresser.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "tests/state/PlayerTest.h"
#include "tests/support/WebServer.h"

namespace {

using testing::ElementsAre;

// Red in its first cell.
Bytes Picture(uint8_t side) {
    FrameData frame;
    frame.width = frame.height = side;
    // One color and one point give the smallest picture whose place in the atlas can still be
    // recognized.
    frame.fixedData = {{.color = {255, 0, 0, 255}, .points = {0}}};
    Bytes bytes;
    frame.WriteStream(bytes);
    return bytes;
}

class GalleryTest : public PlayerTest {
protected:
    GalleryTest() {
        Login();
        Cache().Ready();
    }

    static StageDataCacheMgr& Cache() { return *UserInfo::cacheMgr; }

    // An empty answer means that the cache refused the picture. The default side of 42 cells is
    // within what a slot takes.
    static std::optional<Rect> Draw(const std::string& uuid, const Bytes& picture = Picture(42)) {
        Rect uv;
        return Cache().GetUV(uuid, picture, uv) ? std::optional(uv) : std::nullopt;
    }
};

class GalleryDownloadTest : public GalleryTest {
protected:
    GalleryDownloadTest() {
        // The web server is a member, so it is already running when this body asks for its
        // address.
        Http::Open(content.authority);
        DataMgr::RuleData.mapDownloadUrl = content.url + "maps";
    }

    static Bytes Deflated(const Bytes& bytes) {
        return DataCompresser::ByteCompression(DataCompresser::CompressionType::Deflate, bytes, bytes.size());
    }

    static WebServer::Reply Answer(const WebServer::Request& request) {
        const std::map<std::string, Bytes> files{
            {"maps/3/good.bytes", Deflated(Picture(16))},
            {"maps/3/other.bytes", Deflated(Picture(20))},
            {"maps/3/garbage.bytes", ToBytes("not a stream")},
            {"maps/3/bomb.bytes", Deflated(Bytes(4 * DataCompresser::kDefaultLimit))},
        };
        if (!files.contains(request.path)) return {.status = 404};
        return {.body = std::string(AsText(files.at(request.path)))};
    }

    // Some callers drop the returned item at once and still get their picture, so a load under way
    // must not depend on the caller's pointer.
    std::shared_ptr<GalleryItem> Load(const std::string& uuid) {
        auto item = std::make_shared<GalleryItem>();
        item->uuid = uuid;
        item->season = 3;
        Load(*item);
        return item;
    }
    void Load(GalleryItem& item) {
        item.LoadImage([this](const auto& loaded, Rect) { shown.push_back(loaded->uuid); });
    }

    WebServer content{Answer};
    std::vector<std::string> shown;
};

TEST_F(GalleryTest, AnotherPlayersGalleryHidesReportedStagesAndSortsWinnersFirst) {
    // A report of -1 or 10 hides a stage, while 9 still leaves it visible. Only four of the six
    // remain.
    UserInfo::SetTempGallery(Parsed<OneMessage::UserGallery>(R"(
        stageList {uuid: "withdrawn" report: -1} stageList {uuid: "reported" report: 10}
        stageList {uuid: "plain" rank: -1 good: 5 report: 9} stageList {uuid: "liked" rank: -1 good: 9}
        stageList {uuid: "first" rank: 0 good: 7} stageList {uuid: "third" rank: 2 season: 3})")
                                 .stagelist());
    const auto sorted = [](bool priority) {
        GalleryItem::Sort(UserInfo::tempGallery, GalleryItem::SortingType::Like, priority);
        std::vector<std::string> uuids;
        for (const auto& item : UserInfo::tempGallery) uuids.push_back(item->uuid);
        return uuids;
    };

    EXPECT_THAT(sorted(false), ElementsAre("liked", "first", "plain", "third"));
    // Among the winners the later season goes first, so the third place of season 3 stands before
    // a first place without a season. The others follow by their likes.
    EXPECT_THAT(sorted(true), ElementsAre("third", "first", "liked", "plain"));
    // Sorting changes the list in place, so these two checks depend on the priority order having
    // been made last.
    EXPECT_EQ(UserInfo::tempGallery.front()->StageTotalIdx(), 30038);
    EXPECT_EQ(UserInfo::tempGallery.back()->StageTotalIdx(), 0);
}

TEST_F(GalleryTest, TheAtlasGivesAwayTheLeastRecentlyUsedSlot) {
    // A side of 49 is too large for a slot, and the second picture ends before its data is
    // complete.
    EXPECT_FALSE(Draw("too large", Picture(49)));
    EXPECT_FALSE(Draw("cut", Bytes{16, 16, 1}));

    std::vector<Rect> slots;
    for (int i = 0; i < 99; ++i) slots.push_back(Draw(std::to_string(i)).value());
    // Slots are 48 pixels apart with ten in a row, so number 13 is in column 3 of row 1, at (144,
    // 48). The rectangle covers the 42 cells of the picture, not the whole slot.
    EXPECT_EQ(slots[13], (Rect{Vec2(144, 48) / 512.f, Vec2(186, 90) / 512.f}));
    EXPECT_EQ(Cache().drawTexture->Pixels().At(144, 48), (Color32{255, 0, 0, 255}));

    // Drawing "0" again renews its use, which leaves "1" as the oldest. After "99" has taken the
    // last free slot, "100" gets the slot of "1", and "1" has to come back in that of "2".
    EXPECT_EQ(Draw("0"), slots[0]);
    Draw("99");
    EXPECT_EQ(Draw("100"), slots[1]);
    EXPECT_EQ(Draw("1"), slots[2]);
    EXPECT_EQ(Draw("0"), slots[0]);
}

TEST_F(GalleryTest, AFileIsKeptForAWeekAfterItsLastUse) {
    Cache().SaveData("used", Picture(16));
    Cache().SaveData("unused", Picture(16));
    Time::Skip(2 * Define::dayToMs);
    // Reading counts as a use: at the clean-up on day 8 this file was last used 6 days ago, the
    // other one 8 days ago.
    EXPECT_EQ(Cache().ReadData("used"), Picture(16));
    Time::Skip(6 * Define::dayToMs);
    Cache().Renew();
    // Disk work is queued, so it has to finish before the files are looked at.
    DiskQueue::Finish();

    EXPECT_TRUE(Cache().IsHaveStageData("used"));
    EXPECT_FALSE(Cache().IsHaveStageData("unused"));
}

TEST_F(GalleryTest, AUuidCannotLeadOutOfTheCacheFolder) {
    // A uuid of "../outside" taken as it stands would lead from the cache folder to this very
    // file. Reading, saving and deleting must all leave it alone.
    const auto outside = Storage::DataFolder() / "outside.bytes";
    Cache().SaveData("inside", Picture(16));
    Files::WriteText(outside, "mine");

    EXPECT_FALSE(Cache().ReadData("../outside"));
    Cache().SaveData("../outside", Picture(16));
    Cache().DeleteStageDataFile("../outside");
    EXPECT_EQ(Files::ReadText(outside), "mine");
}

TEST_F(GalleryDownloadTest, DownloadsAPictureOnceAndFailsSilentlyOnBadOnes) {
    for (const char* bad : {"missing", "garbage", "bomb", "../3/good", "good.bytes?"}) Load(bad);
    Load(*Load("good"));  // a recycled cell asks again while it is on its way
    RunFor(1);
    // Both requests for the same picture are answered, though it is downloaded once. None of the
    // bad names reaches the callback.
    EXPECT_THAT(shown, ElementsAre("good", "good"));
    EXPECT_FALSE(Cache().IsHaveStageData("bomb"));

    // The picture now comes from the cache, and the callback has run before Load returns, without
    // any time passing.
    Load("good");
    EXPECT_EQ(shown.size(), 3U);
    // The four are missing, garbage, bomb and a single good. The two names that are no plain uuid
    // were not sent at all.
    EXPECT_EQ(content.TakeRequests().size(), 4U);
}

TEST_F(GalleryDownloadTest, AStoppedLoadStaysWithoutItsPicture) {
    const auto stopped = Load("good");
    stopped->LoadStop();
    Load("other");
    // Asking again does not revive a stopped item, although the same picture could be had from the
    // server.
    Load(*stopped);
    RunFor(1);
    EXPECT_THAT(shown, ElementsAre("other"));
}

}  // namespace
