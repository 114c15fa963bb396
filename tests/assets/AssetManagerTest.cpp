#include <gmock/gmock.h>

#include "assets/AssetManager.h"
#include "assets/InstalledBundles.h"
#include "assets/Publication.h"
#include "assets/RelationData.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/network/Http.h"
#include "engine/storage/Files.h"
#include "foundation/TavikConverter.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/WebServer.h"

namespace {

using State = AssetManager::ManageState;

// The packer puts this file among the built-in resources.
constexpr const char* kBuiltIn = "sounds/popupOpen.wav";

class AssetManagerTest : public PlatformTest {
protected:
    AssetManagerTest() {
        const RelationData relation{
            .dependencies = {{"pack/one", {"pack/two.bundle"}}, {"pack/two", {"pack/one"}}},
            .bundleInAssets = {{"pack/one", {"data/a", "art/sheet", kBuiltIn}}, {"pack/two", {"data/a", "data/b"}}}};
        published.Put("relation", TavikConverter::Serialize(relation));
        Publish("pack/one", "a", "first");
        Publish("pack/two", "b", "second");
        StartApp();
    }

    BundleDownInfo& Publish(const std::string& bundle, const std::string& asset, const std::string& text) {
        return published.Put(bundle, Bundle::Pack({{asset, ToBytes(text)}}));
    }

    void StartApp() {
        Restart();
        Http::Open(server.authority);
        AssetManager::UpdataStateBad = [this](const AssetManager::Answer& answer) { acknowledgeFailure = answer; };
        acknowledgeFailure = nullptr;
        server.TakeRequests();
    }

    // What the title does. False when the update fails or waits for the player.
    bool Update() { return Update(AssetManager::AnalyticsPatchHeader(published.PatchText()).body); }
    bool Update(const std::string& body) {
        AssetManager::UpdateCheck(server.url, body);
        RunFor(1);
        if (AssetManager::state != State::StreamCheck) return false;
        AssetManager::LoadStreamingAssets();
        RunFor(1);
        AssetManager::Init();
        return AssetManager::state == State::Complete;
    }

    WebServer::Reply Answer(const WebServer::Request& request) {
        WebServer::Reply reply{.body = std::string(AsText(published.Find(request.path).value()))};
        if (fault) fault(reply);
        return reply;
    }

    Publication published;
    std::function<void(WebServer::Reply&)> fault;
    WebServer server{std::bind_front(&AssetManagerTest::Answer, this)};
    AssetManager::Answer acknowledgeFailure;
};

TEST_F(AssetManagerTest, DownloadsOnlyWhatHasChangedAndDeletesWhatIsNoLongerListed) {
    const Publication withoutExtra = published;
    Publish("extra", "extra", "third");
    ASSERT_TRUE(Update());
    EXPECT_EQ(server.TakeRequests().size(), 4u);
    EXPECT_EQ(AssetManager::LoadText("data/a"), "first");
    EXPECT_EQ(AssetManager::LoadText("extra"), "third");

    published = withoutExtra;
    Publish("pack/one", "a", "newer");
    StartApp();
    ASSERT_TRUE(Update());
    EXPECT_EQ(server.TakeRequests().size(), 1u);
    EXPECT_EQ(AssetManager::LoadText("data/a"), "newer");
    EXPECT_EQ(AssetManager::LoadText("data/b"), "second");
    EXPECT_FALSE(AssetManager::Load("extra"));
}

TEST_F(AssetManagerTest, ABadDownloadInstallsNothingAndLeavesTheOldBundleUsable) {
    ASSERT_TRUE(Update());
    const int oldVersion = AssetManager::GetVersion("pack/one");
    Publish("pack/one", "a", "newer");

    const std::pair<const char*, Action> faults[] = {
        {"wrong checksum", [&] { fault = [](WebServer::Reply& reply) { reply.body.back() ^= 1; }; }},
        {"cut", [&] { fault = [](WebServer::Reply& reply) { reply.cut = true; }; }},
        {"untrusted certificate", [&] { Http::Open(); }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        fault = nullptr;
        StartApp();
        arrange();
        EXPECT_FALSE(Update());
        EXPECT_TRUE(acknowledgeFailure);
        EXPECT_EQ(AssetManager::GetVersion("pack/one"), oldVersion);
        AssetManager::Init();
        EXPECT_EQ(AssetManager::LoadText("data/a"), "first");
    }
    EXPECT_FALSE(Engine::QuitRequested());
    acknowledgeFailure(false);
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(AssetManagerTest, SixFailuresOfARunAreRetriedAndTheSeventhEndsIt) {
    for (const std::string outcomes : {"xxx.xxx.x", "xxx.xxx.."}) {
        for (const std::string& name : InstalledBundles::Names()) InstalledBundles::Remove(name);
        StartApp();
        fault = [outcomes, next = 0](WebServer::Reply& reply) mutable {
            reply.status = outcomes.at(next++) == 'x' ? 500 : 200;
        };
        EXPECT_EQ(Update(), outcomes.back() == '.');
        EXPECT_EQ(server.TakeRequests().size(), outcomes.size());
    }
}

TEST_F(AssetManagerTest, AFailedWriteRecordsNoVersion) {
    std::filesystem::create_directories(InstalledBundles::FileOf(AssetManager::HashedPath("pack/two")) / "in the way");
    EXPECT_FALSE(Update());
    EXPECT_TRUE(acknowledgeFailure);
    EXPECT_EQ(AssetManager::GetVersion("pack/two"), -1);
}

TEST_F(AssetManagerTest, AMalformedListFailsBeforeAnythingIsDeleted) {
    ASSERT_TRUE(Update());
    StartApp();
    EXPECT_FALSE(Update("../x 1 2 0 3"));
    EXPECT_TRUE(acknowledgeFailure);
    EXPECT_EQ(InstalledBundles::Names().size(), 3u);
}

TEST_F(AssetManagerTest, FetchesOnlyTheChosenLanguageAndLeavesOnDemandBundlesForLater) {
    Publish("langauge/korea", "korea", "ko");
    Publish("langauge/english", "english", "en");
    Publish("later", "later", "at last").elsewhere = BundleDownInfo::kOnDemand;
    AssetManager::GetLangaugeIdx = [] { return 1; };
    ASSERT_TRUE(Update());
    EXPECT_EQ(AssetManager::LoadText("langauge/english"), "en");
    EXPECT_FALSE(AssetManager::Load("langauge/korea"));
    EXPECT_FALSE(AssetManager::Load("later"));

    AssetManager::AssetDownLoad("context", "later", nullptr);
    RunFor(1);
    EXPECT_EQ(AssetManager::LoadText("later"), "at last");
}

TEST_F(AssetManagerTest, ShippedBundlesAreCopiedInsteadOfDownloaded) {
    AssetManager::shippedFolder = home.path / "shipped";
    published.Save(AssetManager::shippedFolder);
    ++Publish("pack/two", "b", "second").version;
    ASSERT_TRUE(Update());
    EXPECT_EQ(server.TakeRequests().size(), 1u);
    EXPECT_EQ(AssetManager::LoadText("data/a"), "first");
}

TEST_F(AssetManagerTest, AsksBeforeMoreThanAMebibyteOverMobileData) {
    ASSERT_TRUE(Update());
    for (const int size : {1 << 20, (1 << 20) + 1}) {
        BundleDownInfo& entry = Publish("pack/one", "a", std::to_string(size));
        entry.size = size;
        StartApp();
        Device::Info().onMobileData = true;
        AssetManager::Answer answer;
        AssetManager::Wifi_Advice = [&](int64_t, AssetManager::Answer reply) { answer = std::move(reply); };
        EXPECT_EQ(Update(), size == 1 << 20);
        Call(answer, true);
        RunFor(1);
        EXPECT_EQ(AssetManager::GetVersion("pack/one"), entry.version);
    }
}

TEST_F(AssetManagerTest, ABundleTakesPrecedenceAndOpensWithItsDependencies) {
    published.Put("pack/one", Bundle::Pack({{"sheet/z", ToBytes("1")}, {"sheet/a", ToBytes("2")}}));
    EXPECT_TRUE(AssetManager::Load(kBuiltIn));
    ASSERT_TRUE(Update());
    EXPECT_FALSE(AssetManager::Load(kBuiltIn));
    EXPECT_EQ(AssetManager::OpenBundleCount(), 2u);

    AssetManager::UnloadAssetBundle("data/b", false);
    EXPECT_EQ(AssetManager::OpenBundleCount(), 1u);
    AssetManager::UnloadUnusedAssets();
    EXPECT_EQ(AssetManager::OpenBundleCount(), 0u);
    EXPECT_EQ(AssetManager::LoadAll("art/sheet"), (Bundle::Entries{{"z", ToBytes("1")}, {"a", ToBytes("2")}}));

    std::optional<Bytes> loaded;
    AssetManager::LoadAsync("data/b", [&](std::optional<Bytes> asset) { loaded = std::move(asset); }, [](float) {});
    Step(2);
    EXPECT_EQ(loaded, ToBytes("second"));
}

TEST_F(AssetManagerTest, DamagedFilesAreErrorsForTheCaller) {
    Bytes flipped = Bundle::Pack({{"b", ToBytes("second")}});
    flipped[33] ^= 1;  // within the entry's data
    published.Put("pack/one", ToBytes("not a bundle"));
    published.Put("pack/two", flipped);
    ASSERT_TRUE(Update());
    EXPECT_THROW(AssetManager::Load("data/a"), std::runtime_error);
    EXPECT_THROW(AssetManager::Load("data/b"), std::runtime_error);

    published.Put("relation", ToBytes("garbage"));
    StartApp();
    EXPECT_THROW(Update(), std::runtime_error);
}

TEST_F(AssetManagerTest, ThePackedContentInstallsAndMatchesTheBuiltInFiles) {
    published = Publication::Load(Resources::PackageFolder() / "cdn");
    ASSERT_TRUE(Update());
    for (const std::string& path : Resources::List("data")) EXPECT_EQ(AssetManager::Load(path), Resources::Read(path));
    EXPECT_TRUE(AssetManager::IsHaveBundle("data/ruledata"));
}

}  // namespace
