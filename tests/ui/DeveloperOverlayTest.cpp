/*
 * Tests the developer overlay over the running lobby: the drag pattern that unlocks it, its
 * account and capture buttons, and the upload of the error log. The tests reach it as a player
 * would, by dragging through a grid of three by three cells that covers the canvas. For uploads
 * they point the deployment at a local web server and count the requests that it receives.
 */
#include <gmock/gmock.h>

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/input/Screen.h"
#include "engine/network/Http.h"
#include "engine/storage/KeyValueStore.h"
#include "state/UserInfo.h"
#include "tests/support/LobbyUITest.h"
#include "tests/support/WebServer.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/developer/DeveloperOverlay.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class DeveloperOverlayTest : public LobbyUITest {
protected:
    DeveloperOverlayTest() { Step(3); }

    // One drag with a stop in each cell, at that fraction of it.
    void DragThrough(const std::array<int, 9>& cells, Vec2 within = Vec2(0.5f)) {
        // Cells run row by row: cell 5 is column 2, row 1, so its middle lies at (2.5, 1.5) / 3 of
        // the canvas.
        const auto point = [&](int cell) { return Screen::Canvas().At((Vec2(cell % 3, cell / 3) + within) / 3.0f); };
        // Begins one unit off the first stop, so that the first move really changes the position.
        Finger(TouchPhase::Began, point(cells.front()) + 1.0f);
        for (const int cell : cells) {
            Finger(TouchPhase::Moved, point(cell));
            Finger(TouchPhase::Moved, point(cell) + 1.0f);
        }
        Finger(TouchPhase::Ended, point(cells.back()));
    }

    void UseLogServer(const WebServer& server) {
        Deployment deployment = Deployment::Development();
        // The server's url ends in a slash, which is cut off here.
        deployment.logServerUrl = server.url.substr(0, server.url.size() - 1);
        Deployment::SetCurrent(deployment);
        Http::Open(server.authority);
    }

    Node* overlay = Scenes::Root().Find("DeveloperOverlay");
    const std::array<int, 9> secret = Deployment::Current().overlaySecret;
};

TEST_F(DeveloperOverlayTest, OnlyTheSecretThroughTheMiddleOfItsCellsUnlocksIt) {
    std::array<int, 9> wrong = secret;
    // The first seven cells stay right, so the pattern must be compared to its very end.
    std::swap(wrong[7], wrong[8]);
    DragThrough(wrong);
    // Right order, but a tenth of the way into each cell instead of through its middle.
    DragThrough(secret, {0.1f, 0.5f});
    EXPECT_FALSE(SystemUI::DebugOn());
    DragThrough(secret);
    EXPECT_TRUE(SystemUI::DebugOn());

    Tap(overlay->Find("btnLogOn"));
    // Hiding the overlay ends debug mode but leaves the log viewer up, and the choice is stored.
    Tap(overlay->Find("btnHide"));
    EXPECT_FALSE(SystemUI::DebugOn());
    EXPECT_TRUE(overlay->Find("logViewer")->IsShown());
    EXPECT_EQ(KeyValueStore::GetInt("LogOn"), 1);
}

TEST_F(DeveloperOverlayTest, TheAccountKeyIsCopiedAndReplacedButNeverShown) {
    UserInfo::SetID("knitter");
    UserInfo::SetKey(987654321);
    DragThrough(secret);
    // Looks for the leading digits only, so that a shortened key would be found as well.
    for (const Label* label : overlay->GetAllInChildren<Label>()) EXPECT_THAT(label->Text(), Not(HasSubstr("987654")));
    Tap(overlay->Find("btnCopyAccount"));
    EXPECT_EQ(Device::GetDesktop().Clipboard(), "knitter\r\n987654321");

    auto* field = overlay->Find("inputKey")->Get<TextField>();
    // Text that is not wholly a number leaves the key as it was.
    for (const auto& [typed, key] : {std::pair{"12x", 987654321}, {"12", 12}}) {
        field->BeginEditing();
        field->SetText(typed);
        field->EndEditing();
        EXPECT_EQ(UserInfo::Key(), key);
    }
}

TEST_F(DeveloperOverlayTest, TheCaptureOpensInThePreview) {
    DragThrough(secret);
    Tap(overlay->Find("btnCapture"));
    EXPECT_TRUE(UIMgr::Instance->picturePreview.IsActive());
}

TEST_F(DeveloperOverlayTest, TheLogGoesOutInChunksUntilOneFails) {
    WebServer server([](const WebServer::Request& request) {
        // Turns down a chunk that starts with an exclamation mark, which lets the log text itself
        // choose where the upload fails.
        return WebServer::Reply{.status = request.query.at("LOG").starts_with('!') ? 500 : 200};
    });
    UseLogServer(server);
    const auto upload = [&](const std::string& log) {
        SystemUI::logBuilder.Clear();
        SystemUI::logBuilder.Prepend(log);
        overlay->Get<ErrorLog>()->SendLog();
        RunFor(1);
        return server.TakeRequests();
    };

    // Chunks hold 2000 characters counted before escaping. The signs used here have a meaning of
    // their own in a query, so they arrive intact only if they are escaped.
    const auto requests = upload(std::string(2000, '&') + std::string(2000, '%') + "털 +\r\n");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "re-log");
    EXPECT_THAT(requests[0].query.at("NAME"), testing::StartsWith("/tasselkin/ Linux"));
    EXPECT_EQ(requests[1].query.at("LOG"), std::string(2000, '%'));
    EXPECT_EQ(requests[2].query.at("LOG"), "털 +\r\n");
    // 4500 characters would make three chunks; the second is refused, so the third is never sent.
    EXPECT_EQ(upload(std::string(2000, 'a') + std::string(2500, '!')).size(), 2u);
}

TEST_F(DeveloperOverlayTest, ErrorsUploadThreeTimesAndThenOnlyAfterAMinute) {
    WebServer server([](const WebServer::Request&) { return WebServer::Reply(); });
    UseLogServer(server);
    SystemUI::logBuilder.Clear();

    // Seconds since the previous error, then the uploads expected. The errors fall at 0, 1, 4, 7,
    // 10, 60, 68, 71, 74, 77 and 80 seconds. The one at 1 comes too soon after the first, and
    // those at 10 and 60 follow three uploads. At 68 more than a minute has passed since the
    // third, at 7; that error goes out and three more may follow, but not the one at 80.
    const std::pair<int, size_t> secondsAndUploads[] = {{0, 1}, {1, 0}, {3, 1}, {3, 1}, {3, 0}, {50, 0},
                                                        {8, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 0}};
    for (const auto& [seconds, uploads] : secondsAndUploads) {
        Time::Skip(seconds * 1000);
        Log::Error("a dropped stitch");
        Step(3);
        EXPECT_EQ(server.TakeRequests().size(), uploads) << seconds;
    }
    EXPECT_THAT(SystemUI::logBuilder.Text(), testing::StartsWith("a dropped stitch\r\n"));
    // Errors that were not uploaded are still logged.
    EXPECT_EQ(TakeLoggedErrors().size(), std::size(secondsAndUploads));
}

}  // namespace
