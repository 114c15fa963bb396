/*
 * Plays the user stage screens from end to end against local servers: choosing a photo, drawing,
 * publishing, browsing, sharing and replaying saved stages. Scripts given to Play work the screens
 * as a player would, while the tests prepare files on disk or change the servers' data beforehand
 * and then read the nodes, the canvas or the files. The pictures are generated, so the cells they
 * should give are known. Most tests start at the lobby's add tab, where the fixture leaves them.
 */
#include "data/DataMgr.h"
#include "data/GridBitmap.h"
#include "data/MapCreater.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "foundation/DataCompresser.h"
#include "local_servers/content/ContentServer.h"
#include "local_servers/userstage/Gallery.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/ServersTest.h"
#include "tools/drive/ServerStep.h"
#include "ui/UIMgr.h"
#include "userstage/StageTexts.h"
#include "userstage/editor/AC_Editor.h"
#include "userstage/editor/CanvasFile.h"
#include "userstage/gallery/GalleryNode.h"
#include "userstage/gallery/Pop_Gallery.h"
#include "userstage/photo/Pop_Maker.h"

namespace {

constexpr Color32 kSky{90, 170, 250, 255};
constexpr Color32 kGrass{40, 160, 60, 255};
// The tint of a picture's image as long as there is no picture to show.
constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};

// Row 0 is the bottom, so the grass lies below the sky. With two even halves, a large one reduces
// to exactly the small one.
Bitmap Landscape(int side) {
    Bitmap picture(side, side, kSky);
    picture.Fill({0, 0, side, side / 2}, kGrass);
    return picture;
}

// A photograph of a meadow with a barn under a sunny sky, as a camera would give it: shaded, grainy and compressed.
Bitmap Meadow(int width, int height) {
    const auto mix = [](std::array<float, 3> a, std::array<float, 3> b, float t) {
        return std::array{a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
    };
    Bitmap photo(width, height);
    // A fixed seed gives the same grain, and so the same photo, on each run.
    uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(width);
            const float v = static_cast<float>(y) / static_cast<float>(height);
            // The horizon waves between 0.40 and 0.50 of the height, so it does not run along the
            // edge of a row of cells.
            const float horizon = 0.45f + 0.05f * std::sin(u * 9.f);
            std::array<float, 3> color = v > horizon
                                             ? mix({190, 220, 240}, {50, 110, 205}, (v - horizon) / (1 - horizon))
                                             : mix({36, 108, 40}, {54, 162, 60}, v / horizon);
            // The sun. The factor 1.5 is the ratio of width to height of the photo used below,
            // which keeps the disc round.
            if (std::hypot((u - 0.75f) * 1.5f, v - 0.8f) < 0.08f) color = {250, 215, 80};
            // The barn, which stands across the horizon.
            if (u > 0.25f && u < 0.4f && v > 0.25f && v < 0.42f) color = {175, 40, 35};
            // A linear congruential generator, for which unsigned overflow is well defined. The
            // top five bits give 0 to 31, so the noise runs from -16 to 15.
            grain = grain * 1664525u + 1013904223u;
            const float noise = static_cast<float>(grain >> 27) - 16.f;
            const auto byte = [&](int channel) {
                // Clamped first, as converting a float outside 0 to 255 to a byte is undefined.
                return static_cast<uint8_t>(std::clamp(color[channel] + noise, 0.f, 255.f));
            };
            photo.At(x, y) = {byte(0), byte(1), byte(2), 255};
        }
    }
    return photo;
}

// The mean colour of each cell's share of the photo's middle square.
Bitmap MeanCells(const Bitmap& photo, int side) {
    // For 2400 by 1600 this is a square of 1600 that starts at column 400.
    const int square = std::min(photo.Width(), photo.Height());
    const Bitmap middle = photo.Cropped({(photo.Width() - square) / 2, (photo.Height() - square) / 2, square, square});
    return middle.Resized(side, side);
}

// The straight distance between two colours, from 0 to 442. Alpha is left out, so callers that
// care about it must check it themselves.
int Distance(Color32 a, Color32 b) {
    const auto square = [](int d) { return static_cast<float>(d * d); };
    return RoundToInt(std::sqrt(square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b)));
}

class UserStageScreensTest : public ClientTest {
protected:
    UserStageScreensTest() { Play("lobby\ntap tabAdd"); }

    servers::LocalServers& Servers() { return drive::ServerStep::ServersOf(session); }
    // Refers to the open editor's own cells: the editor must be on screen, and the reference must
    // not be kept after it closes.
    const Bitmap& Cells() { return session.See("AC_Editor").Get<AC_Editor>()->Cells(); }

    // Sets the file that the next press of the select button will pick. The popup with that button
    // must already be open.
    void ChoosePhoto(const Bytes& file) {
        Files::Write(home.path / "photo", file);
        Play("choose-photo " + (home.path / "photo").string() + "\ntap selectPhotoBtn");
    }

    // Changes the player's published stages directly on the servers. The index counts only the
    // player's own stages, from 0 in the order of the gallery. Call it before the screen that
    // shows them is opened, so that the client fetches the changed data.
    void ChangeOwnStages(const std::function<void(servers::Realm&, CustomStageData&, int index)>& change) {
        Servers().Arrange([&](const servers::Account& account) {
            for (int index = 0; servers::PublishedStage & stage : servers::Gallery(account.realm).stages) {
                if (stage.authorUuid == account.uuid) change(account.realm, stage.data, index++);
            }
        });
    }
};

TEST_F(UserStageScreensTest, APhotoBecomesAStageThatASecondAccountPlaysAndLikes) {
    Play("tap Tab_Add/btnMyStage");
    // A refused file leaves the popup open, so another can be chosen right after it.
    ChoosePhoto(ToBytes("no picture"));
    Play(R"(see "No picture was loaded.")");
    ChoosePhoto(Landscape(600).EncodePng());
    Play("tap btnConfirm\nsee txtResultMapSize 16 X 16\ntap btnSelect\nsee Mask\ntap btnConfirm\nsee objResults");
    Play("tap btnConfirm\ngone Pop_Maker");
    // The bottom row and the top row, which shows that the photo was not turned over on its way to
    // the canvas.
    EXPECT_EQ(Cells().At(3, 0), kGrass);
    EXPECT_EQ(Cells().At(3, 15), kSky);
    Play("tap saveAndMakeBtn\ntap completeBtn\ntap stageTitleField\ntype Lawn");
    Play("tap makeBtn\ntap btnItem1\nrun 1\nback\ntap btnOk\ntap Pop_DrawStarter/btnClose");

    // A second account on the same servers, which sees the stage only if it was really published.
    BareClient visitor(Servers());
    visitor.SignIn();
    const CustomStageData found = visitor.Ask(OneMessage::GRANDPRIX).grandprix().stagelist(0);
    EXPECT_EQ(found.name(), "Lawn");
    EXPECT_TRUE(found.ispicture());
    // The fields that name the stage; the requests below add their own to them.
    const std::string stage = fmt::format("uuid: '{}'", found.uuid());
    EXPECT_EQ(visitor.Ask(OneMessage::CUSTOMSTAGESTART, stage).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_GT(visitor.Ask(OneMessage::CUSTOMSTAGECLEAR, stage + " medal: 13").customstageclear().getexp(), 0);
    visitor.Ask(OneMessage::CUSTOMSTAGEVOTE, stage + " isVote: true");

    // Back to the author, who sees the visitor's like and then deletes the stage.
    Play("tap btnGallery\nsee stage/txtLikeCount 1\ngone loadingObject\ntap stage\ntap btnDelete\ntap btnOk");
    Play("see emptyNote");
    // The deletion reaches the servers, not just the author's list: the visitor can no longer ask
    // for the stage.
    EXPECT_EQ(visitor.Ask(OneMessage::CUSTOMSTAGEDETAIL, stage).result(), OneMessage::RESULT_ERROR_INVALID);
}

// A camera keeps its sensor's rows, and says in the file which way up they stand.
TEST_F(UserStageScreensTest, APhotoFromACameraStandsAsItWasTaken) {
    Bitmap sideways(600, 600, kSky);
    // The grass is on the right as stored. Orientation 6 asks for a quarter turn clockwise, which
    // brings the right side to the bottom.
    sideways.Fill({300, 0, 300, 600}, kGrass);
    Play("tap Tab_Add/btnMyStage");
    ChoosePhoto(WithOrientation(EncodeJpeg(sideways), 6));
    Play("tap btnConfirm\ntap btnConfirm\ngone Pop_Maker");
    // JPEG is lossy, so the colours are compared with some room.
    EXPECT_LT(Distance(Cells().At(8, 0), kGrass), 16);
    EXPECT_LT(Distance(Cells().At(8, 15), kSky), 16);
}

TEST_F(UserStageScreensTest, APhotographBecomesARecognisableCanvasAndAPlayableStage) {
    // A canvas saved beforehand opens in the editor, which shows below that a failed choice does
    // not cost the player the drawing.
    CanvasFile(UserInfo::Uuid()).Save({.cells = Landscape(16)});
    Play("tap Tab_Add/btnMyStage\nrun 1\ntap newCreateBtn\ntap btnOk");
    // One side is just over the largest allowed, although the picture has few pixels.
    ChoosePhoto(Bitmap(Bitmap::kLargestSide + 8, 40).EncodePng());
    Play(R"(see "No picture was loaded.")");
    Play("gone Pop_Maker\ngone Pop_DrawStarter");
    // The refused photo has changed nothing on the canvas.
    EXPECT_EQ(Cells(), Landscape(16));

    const Bitmap photo = Meadow(2400, 1600);
    Play("tap newCreateBtn\ntap btnOk");
    ChoosePhoto(EncodeJpeg(photo));
    // Turns the wheel far enough for the crop to take in the whole middle square, the part that
    // MeanCells averages.
    Play("wheel Mask -40\ntap btnConfirm\nsee txtResultMapSize 16 X 16\ntap btnConfirm\ngone Pop_Maker");
    const Bitmap expected = MeanCells(photo, 16);
    int alike = 0;
    for (int y = 0; y < 16; ++y) {
        // Fewer colours, grain and compression all shift a cell, so it counts as alike within a
        // distance of 60.
        for (int x = 0; x < 16; ++x) alike += Distance(Cells().At(x, y), expected.At(x, y)) < 60;
    }
    // At least 230 of the 256 cells.
    EXPECT_GE(alike, 16 * 16 * 9 / 10);

    Play("tap saveAndMakeBtn\ntap completeBtn\ntap stageTitleField\ntype Meadow\ntap tempPlayBtn");
    // Solving the trial leads back to the form, where the typed title must still stand.
    Play("solve\ntap Pop_PhotoInfo/closeBtn\nsee stageTitleField Meadow");
}

TEST_F(UserStageScreensTest, ADrawingOnATransparentGroundMakesTheOpaqueCanvasThatWasShown) {
    // A logo's solid strokes, its faint anti-aliased edges, and nothing around them.
    Bitmap logo(96, 96, Color32{});
    // A cell covers 6 pixels: the solid part fills columns 0 to 7, the faint part 10 to 15, and
    // columns 8 and 9 between them stay empty.
    logo.Fill({0, 0, 48, 96}, kGrass);
    logo.Fill({60, 0, 36, 96}, Color32{255, 0, 0, 40});
    Play("tap Tab_Add/btnMyStage");
    ChoosePhoto(logo.EncodePng());
    Play("tap btnConfirm\nsee txtResultMapSize 16 X 16\ntap btnConfirm\ngone Pop_Maker");
    EXPECT_EQ(Cells().At(2, 8), kGrass);
    // Alpha 40 becomes 255: a cell is either empty or opaque.
    EXPECT_EQ(Cells().At(14, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Cells().At(9, 8).a, 0);
}

TEST_F(UserStageScreensTest, AnUnusableCanvasFileLeadsToANewPictureAndIsLeftAlone) {
    const CanvasFile file(UserInfo::Uuid());
    // Too small, too large and not square. Saving takes them all, so it is loading that must
    // refuse them.
    for (const Bitmap& cells : {Bitmap(8, 8), Bitmap(64, 64), Bitmap(16, 20)}) {
        ASSERT_TRUE(file.Save({.cells = cells}).get());
        EXPECT_FALSE(file.Load());
    }
    // The name becomes part of a path, so one that would leave the folder is not saved.
    EXPECT_FALSE(CanvasFile("../other").Save({.cells = Landscape(16)}).get());

    const auto path = *UserInfo::CanvasPath("/" + UserInfo::Uuid() + "_canvas.save");
    // Written over the file that the editor reads for this account.
    Files::WriteText(path, "damaged");
    Play("tap Tab_Add/btnMyStage\ntap Pop_DrawStarter/btnClose\ngone AC_Editor");
    // Closing without a new drawing must not write over the file, even though it could not be
    // read.
    EXPECT_EQ(Files::ReadText(path), "damaged");

    // A valid file, to show that the refusals above come from the content. Its own palette of two
    // colours is offered, hence slots 0 and 1 and no slot 2.
    file.Save({.cells = Landscape(20), .palette = {kGrass, kSky}, .isPhoto = true});
    Play("tap Tab_Add/btnMyStage\ntap selectedColor\nsee paletteColor[1]\ngone paletteColor[2]");
    EXPECT_EQ(Cells(), Landscape(20));
}

TEST_F(UserStageScreensTest, ASecondFingerCancelsTheStrokeAndZooms) {
    CanvasFile(UserInfo::Uuid()).Save({.cells = Landscape(16)});
    Play("tap Tab_Add/btnMyStage\nrun 1");
    const float before = session.See("renderSketch").Size().x;
    // The fingers move from 20 to 120 on each side of the centre, so their distance grows from 40
    // to 240.
    for (int step = 0; step <= 20; ++step) {
        const TouchPhase phase = step == 0 ? TouchPhase::Began : step == 20 ? TouchPhase::Ended : TouchPhase::Moved;
        const Vec2 apart(20.f + 5.f * static_cast<float>(step), 0);
        // Both events are posted before the step, so the fingers go down, move and lift in the
        // same frame.
        Input::Post(Input::FingerEvent{0, phase, -apart});
        Input::Post(Input::FingerEvent{1, phase, apart});
        session.Step();
    }
    session.RunFor(1);
    // The size is read after a second, when the zoom has had time to settle.
    EXPECT_GT(session.See("renderSketch").Size().x, before * 2);
    // Neither finger may leave a mark on the drawing.
    EXPECT_EQ(Cells(), Landscape(16));
}

TEST_F(UserStageScreensTest, EveryCellOfAFullGalleryShowsItsOwnPicture) {
    Play("server published 120\ntap btnGallery\nsee txtAllCount 120/120");
    // A set, as the same stage comes by several times while scrolling.
    std::set<std::string> seen;
    const auto checkCells = [&] {
        for (const GalleryNode* cell : session.See("AC_Gallery").GetAllInChildren<GalleryNode>()) {
            const RawImage* image = cell->node->Find("image")->Get<RawImage>();
            // A cell that is hidden or still waits for its picture is passed over; a cell with a
            // picture must show the right one.
            if (!cell->node->ActiveInHierarchy() || !image->texture) continue;
            const GalleryItem& item = *cell->thumbnail->Item();
            // The picture is only a part of the texture, and uv.min gives its corner as a
            // fraction. Adding 0.5 rounds to the nearest pixel, as the conversion to whole numbers
            // cuts off.
            const Vec2i corner(image->uv.min * Vec2(image->texture->Size()) + 0.5f);
            // Compared with the picture decoded from the item's own data, so a cell that still
            // shows the picture of an earlier item fails.
            ASSERT_EQ(image->texture->Pixels().Cropped({corner.x, corner.y, item.size, item.size}),
                      ToBitmap(FrameData(item.dataBuff).ToColorGrid()));
            seen.insert(item.uuid);
        }
    };
    // Down faster than the pictures arrive, and slowly up again.
    for (const auto& [notches, frames] : {std::pair(-6, 3), std::pair(4, 40), std::pair(-4, 20)}) {
        for (int i = 0; i < 12; ++i) {
            Play(fmt::format("wheel scrollView {}", notches));
            session.Step(frames);
            checkCells();
        }
    }
    // Each of the 120 stages has shown its picture at some point, so the check above was not
    // passed by cells that stayed empty.
    EXPECT_EQ(seen.size(), 120u);
}

TEST_F(UserStageScreensTest, AMissingOrCorruptPictureLeavesAPlaceholderThatCannotBePlayed) {
    Play("server published 3");
    ChangeOwnStages([](servers::Realm& realm, const CustomStageData& stage, int index) {
        const Bytes rubbish = ToBytes("no stage");
        // Compressed correctly, but what comes out is no stage.
        const Bytes deflated = DataCompresser::ByteCompression({}, rubbish, rubbish.size());
        realm.content.WithdrawPicture(stage.season(), stage.uuid());
        // Three ways to fail: the first stage has no picture at all, the second one that cannot be
        // decompressed, the third one that decompresses to nonsense.
        if (index > 0) realm.content.PublishPicture(stage.season(), stage.uuid(), index == 1 ? rubbish : deflated);
    });
    Play("tap btnGallery\nrun 1\nsee stage[2]/placeholder");
    for (int i = 0; i < 3; ++i) {
        Play(fmt::format("tap stage[{}]\nsee Pop_GalleryInfo/loadingObject", i));
        // The card keeps waiting, with its picture tinted, for all three kinds of failure.
        EXPECT_EQ(session.See("Pop_GalleryInfo/imgPhoto").Get<Image>()->color, kWaitingTint);
        Play("tap Pop_GalleryInfo/btnStart");
        Play(
            "see descript The stage could not be loaded.\ntap btnOk\ntap Pop_GalleryInfo/btnClose\ngone "
            "Pop_GalleryInfo");
    }
}

TEST_F(UserStageScreensTest, TheReadyPopupOfAMissingPictureKeepsNothingOfTheStageBefore) {
    Play("server published 2");
    ChangeOwnStages([](servers::Realm& realm, const CustomStageData& stage, int index) {
        // Only the second stage loses its picture; the first, opened before it, fills the popup
        // with values that could be left behind.
        if (index == 1) realm.content.WithdrawPicture(stage.season(), stage.uuid());
    });
    Pop_Gallery::OpenFor(UserInfo::Uuid(), "Mitten");
    // Looked up anew at each call, as the popup is closed and opened again in between.
    const auto picture = [this] { return session.See("Pop_UserStageReady/imgStageIcon").Get<RawImage>(); };
    Play("run 1\ntap stage");
    EXPECT_EQ(picture()->color, Color::White());
    // The score is grouped by thousands, as in 12,345.
    EXPECT_THAT(session.See("txtTargetScore").Get<Label>()->Text(), testing::MatchesRegex("[0-9]+,[0-9]{3}"));
    Play("tap btnIcon\nsee Pop_PhotoInfo\nback\ntap Pop_UserStageReady/btnClose");
    Play("tap stage[1]\nsee txtTimeLimit -\ntap btnIcon\nrun 1");
    EXPECT_EQ(picture()->color, kWaitingTint);
    // Tapping the icon had opened the large photo for the first stage; without a picture it opens
    // nothing.
    EXPECT_FALSE(UIMgr::Instance->photoInfo.IsActive());
    EXPECT_FALSE(session.See("Pop_UserStageReady/btnStart").Get<Button>()->Interactable());
}

TEST_F(UserStageScreensTest, ADifficultyWithoutATextIsNamedByItsKey) {
    EXPECT_EQ(StageTexts::Difficulty(2), DataMgr::GetString("_difficulty_lv_2"));
    EXPECT_EQ(StageTexts::Difficulty(7), "_difficulty_lv_7");
}

TEST_F(UserStageScreensTest, TheInfoCardOfAWinnerIsGolden) {
    Play("server published 2");
    // Rank 0 is the winner and -1 a stage without a rank.
    ChangeOwnStages([](servers::Realm&, CustomStageData& stage, int index) { stage.set_rank(index == 0 ? 0 : -1); });
    Play("tap btnGallery\nrun 1");
    int golden = 0;
    for (int i = 0; i < 2; ++i) {
        Play(fmt::format("tap stage[{}]\nrun 1", i));
        const Sprite background = session.See("Pop_GalleryInfo/imgBackground").Get<Image>()->GetSprite();
        // The order of the cards is not assumed: the medal tells which card is the winner's, and
        // the background must agree with it.
        const bool isWinner = session.See("Pop_GalleryInfo").Find("objBestMedal")->ActiveSelf();
        EXPECT_EQ(background, Sprite::Get(isWinner ? "userstage/sp_best" : "userstage/sp_normal"));
        EXPECT_EQ(session.See("Pop_GalleryInfo/imgPhoto").Get<Image>()->color, Color::White());
        golden += isWinner;
        Play("tap Pop_GalleryInfo/btnClose");
    }
    // Without this count the test would also pass if neither card or both had the medal.
    EXPECT_EQ(golden, 1);
}

// And its copy in the album, which is the desktop's share.
TEST_F(UserStageScreensTest, ASharedPictureStaysInTheCacheFolderWhateverItsTitle) {
    Play("server published 1");
    // A title that would lead two folders up if it were used as a path.
    ChangeOwnStages([](servers::Realm&, CustomStageData& stage, int) { stage.set_name("../../out"); });
    Play("tap btnGallery\nrun 1\ntap stage\ntap btnShare\nrun 1");
    std::vector<std::filesystem::path> folders;
    for (const auto& file : Files::Below(home.path)) {
        if (file.extension() == ".png") folders.push_back(file.parent_path());
    }
    // Exactly two pictures, one in each folder. One that went elsewhere would be missing here or
    // stand out as a third.
    EXPECT_THAT(folders,
                testing::UnorderedElementsAre(Storage::CacheFolder(), Storage::PicturesFolder() / "Tasselkin"));
}

TEST_F(UserStageScreensTest, SavedStagesAreListedDeletedAndPlayed) {
    Bytes picture;
    MapCreater(0).MakeFrameData(ToColorGrid(Landscape(8)), 5).WriteStream(picture);
    // Two files that can be played and a cut one, which brings the message and gets no slot.
    Files::Write(Pop_Maker::savePath() / "a.ped", picture);
    Files::Write(Pop_Maker::savePath() / "b.ped", picture);
    Files::WriteText(Pop_Maker::savePath() / "cut.ped", "x");

    Play("open prefab_ui/Pop_EditPlay\nsee \"The stage could not be loaded.\"\nsee slot[1]\ngone slot[2]");
    // Holding a slot starts the selection, and the delete button then removes what is selected.
    Play("hold slot 1\nsee selectRect\ntap btnDelete\ngone slot[1]");
    EXPECT_FALSE(Files::Exists(Pop_Maker::savePath() / "a.ped"));
    EXPECT_TRUE(Files::Exists(Pop_Maker::savePath() / "b.ped"));
    // The remaining file still plays to the end, and closing the photo leads back to the lobby.
    Play("tap slot\nsolve\ntap Pop_PhotoInfo/closeBtn\nsee Panel_Lobby");
}

}  // namespace
