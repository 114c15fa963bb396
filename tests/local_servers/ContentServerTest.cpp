/*
 * Fetches published files over HTTPS from running servers and compares them with what the servers
 * hold. Restart begins a new run on the same home, so what must outlast a run, such as the
 * certificate or a picture, is compared across it, and addresses are read again afterwards. Fetch
 * trusts the certificate file in the home, so a successful fetch also shows that the servers
 * present that very certificate.
 */
#include <httplib.h>

#include "engine/storage/Files.h"
#include "local_servers/content/Certificate.h"
#include "local_servers/content/ContentServer.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

class ServersContent : public ServersTest {
protected:
    /// Trusts the servers' certificate alone.
    std::optional<std::string> Fetch(const std::string& url) {
        const std::string& base = localServers->GetDeployment().cdnUrl;
        EXPECT_TRUE(url.starts_with(base)) << url;
        // The base ends in a slash that the client must not get and the path must begin with. A
        // base of 20 characters gives the client the first 19, and the path starts at index 19, as
        // in "/Patch.txt".
        httplib::Client https(base.substr(0, base.size() - 1));
        https.set_ca_cert_path((home.path / "certificate.pem").c_str());
        const auto response = https.Get(url.substr(base.size() - 1));
        // No answer at all fails the test here, so a caller that expects nothing from Fetch still
        // demands a real reply with a status other than 200.
        EXPECT_TRUE(response) << url;
        return response && response->status == 200 ? std::optional(response->body) : std::nullopt;
    }
};

TEST_F(ServersContent, ThePatchListNamesThePortsOfThisRunAndItsBundles) {
    const std::string authority = localServers->GetDeployment().trustedAuthority;
    Restart();
    const Deployment& deployment = localServers->GetDeployment();
    EXPECT_EQ(deployment.trustedAuthority, authority);
    EXPECT_FALSE(Fetch(deployment.cdnUrl + "State.txt"));

    const PatchHeader header = PatchList::ParseHeader(Fetch(deployment.cdnUrl + "Patch.txt").value(), "1.0.0");
    EXPECT_EQ(header.servers.value()._LSPort, deployment.loginPort);
    const auto entries = PatchList::ParseBody(header.body).value();
    EXPECT_THAT(entries, testing::Contains(testing::Field(&BundleDownInfo::pathName,
                                                          AssetNames::HashedPath(Publication::kRulesBundle))));
    for (const BundleDownInfo& entry : entries) {
        EXPECT_EQ(PatchList::Checksum(AsBytes(Fetch(deployment.cdnUrl + entry.PathNameHaveExtention()).value())),
                  entry.hash);
    }
}

TEST_F(ServersContent, ACertificateThatIsNotValidNowOrUnreadableIsMadeAgain) {
    constexpr std::time_t kDay = 24 * 60 * 60;
    const std::time_t now = std::time(nullptr);
    const std::filesystem::path file = home.path / "certificate.pem";
    // The time is captured by value, because the inner function runs in the loop below, when the
    // parameter is gone. The old file goes first, or it would be found and no new one made.
    const auto madeAt = [&](std::time_t time) {
        return [&, time] {
            Files::Delete(file);
            Certificate::FindOrMake(home.path, time);
        };
    };
    const auto written = [&](const std::filesystem::path& path, const std::string& text) {
        return [path = home.path / path, text] { ASSERT_TRUE(Files::WriteText(path, text)); };
    };
    const struct {
        const char* what;
        std::function<void()> arrange;
        // Whether the certificate survives the restart unchanged. Three days ahead of the clock is
        // tolerated, 730 days is not.
        bool kept;
    } cases[] = {
        {"made with the clock three days fast", madeAt(now + 3 * kDay), true},
        {"made with the clock two years fast", madeAt(now + 2 * 365 * kDay), false},
        {"expired", madeAt(now - 21 * 365 * kDay), false},
        {"a certificate that is no such thing", written("certificate.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n"),
         false},
        {"beside the key of another",
         [&] {
             // The certificate stays readable and in date here; it fails only because the key
             // beside it belongs to another one.
             const TemporaryFolder other;
             Certificate::FindOrMake(other.path);
             written("key.pem", Files::ReadText(other.path / "key.pem").value())();
         },
         false},
    };
    for (const auto& [what, arrange, kept] : cases) {
        Files::Delete(file);
        Certificate::FindOrMake(home.path, now);
        arrange();
        // Read after the damage is done, so that "kept" compares with what the restart found.
        const std::string before = Files::ReadText(file).value_or("");
        Restart();
        // The client checks it on the computer's clock.
        EXPECT_TRUE(Fetch(localServers->GetDeployment().cdnUrl + "Patch.txt")) << what;
        EXPECT_EQ(Files::ReadText(file).value_or("") == before, kept) << what;
        EXPECT_EQ(localServers->GetDeployment().trustedAuthority, Files::ReadText(file).value_or("")) << what;
        // The one made is kept by the next start.
        const std::string made = Files::ReadText(file).value_or("");
        Restart();
        EXPECT_EQ(Files::ReadText(file).value_or(""), made) << what;
    }
}

TEST_F(ServersContent, PicturesAreServedAndNothingElseOfTheHome) {
    localServers->Content().PublishPicture(2, "abc", AsBytes("picture"));
    Restart();
    // Asked for after the restart, so the picture has to come from what the earlier run stored.
    const std::string pictures = localServers->Content().PicturesUrl();
    EXPECT_EQ(Fetch(pictures + "/2/abc.bytes"), "picture");
    for (const char* path : {"/../key.pem", "/%2e%2e/key.pem", "/2/../../realm.sqlite", "/2"}) {
        EXPECT_FALSE(Fetch(pictures + path)) << path;
    }
    // Asked directly, without a client or a URL in between that could tidy the path.
    EXPECT_FALSE(localServers->Content().Get("userMap/../key.pem"));
    EXPECT_FALSE(localServers->Content().Get("key.pem"));

    localServers->Content().WithdrawPicture(2, "abc");
    EXPECT_FALSE(Fetch(pictures + "/2/abc.bytes"));
}

}  // namespace
}  // namespace servers
