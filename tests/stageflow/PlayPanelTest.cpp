/*
 * Plays stages in the game panel, both built-in ones and those made by players, and checks how
 * they start, end, pay and retry. Scripts steer the client and arrange faults on the local
 * servers, while the assertions read the client's state and, in one case, the servers' own record.
 * The tests of ad pacing and of the result popup call their code directly, without playing a
 * stage.
 */
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "lobby/Panel_Lobby.h"
#include "local_servers/stages/Progress.h"
#include "stageflow/AdPacing.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/popups/Pop_SingleResult.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"
#include "tools/drive/ServerStep.h"
#include "ui/UIMgr.h"

namespace {

class PlayPanel : public ClientTest {
protected:
    PlayPanel() { Play("lobby"); }

    // A null item makes it a test play of the player's own stage, an item makes it a stage of
    // somebody else. The picture is borrowed from built-in stage 4 in both cases, and item and
    // frame are set before the start because the start takes neither.
    void StartUserStage(std::shared_ptr<GalleryItem> item) {
        UserInfo::GalleryItem_ = std::move(item);
        GamePlayInfo::SetFrameDatas({DataMgr::GetStageData(4)->frameData}, true);
        UIMgr::Instance->lobby->GameStart(OneMessage::MyStage, [this] { closed = true; });
    }

    // Set by the callback given to GameStart, so it tells whether the panel has handed control
    // back.
    bool closed = false;
};

TEST_F(PlayPanel, ATestPlayHasNoClockAndEndsWithItsPicture) {
    // The angle brackets have to appear as typed, so a name must not be read as markup.
    UserInfo::tempPlayStageName = "<My melon>";
    StartUserStage(nullptr);
    // A hundred seconds pass before the picture is solved, which a running clock would not have
    // allowed.
    Play("see topUI_Big Test play\ngone btnItem\nrun 100\nsolve\nsee Pop_PhotoInfo <My melon>\ntap closeBtn");
    Play("see Panel_Lobby");
    EXPECT_TRUE(closed);
}

TEST_F(PlayPanel, AnotherPlayersStageIsTimedEvenFromTheLineWorldAndPaysInFlights) {
    // The line world is selected beforehand to show that it has no influence: the time still comes
    // from the rule for the puzzle world.
    UserInfo::SetStageModeValue(LocalData::StageModeValue::WoolMode);
    const auto item = std::make_shared<GalleryItem>();
    item->uuid = "melon";
    item->name = "Melon";
    UserInfo::CustomStageDetail.set_name(item->name);
    const int64_t vorava = UserInfo::VorAva();

    StartUserStage(item);
    EXPECT_TRUE(UIMgr::Instance->game->IsPlaying());
    EXPECT_EQ(UIMgr::Instance->game->clock.remainingTime,
              DataMgr::RuleData.GetPuzzleWorldGameTime(GamePlayInfo::FrameData()));
    // The servers' own answer is dropped and replaced by a pushed one, so that the points and
    // coins on the result are numbers known to the test.
    Play(R"(server drop CustomStageClear
            solve
            run 0.5
            server push type: CUSTOMSTAGECLEAR customStageClear { getExp: 100 item { id: 20001 number: 50 } }
            tap closeBtn
            see Pop_CustomResult/"0"
            see Pop_CustomResult/txtGetFuzzetPassPoint 100
            see Pop_CustomResult/txtVorava 50
            tap Pop_CustomResult/btnOk
            see Panel_Lobby)");
    EXPECT_EQ(UserInfo::VorAva(), vorava + 50);
    EXPECT_THAT(UserInfo::cleardUserStageUuid, testing::Contains("melon"));
    EXPECT_TRUE(closed);
}

TEST_F(PlayPanel, RetryingAPlayerMadeStageLeavesNoBuiltInStageToResume) {
    StartUserStage(nullptr);
    // The retry after one solved line must start over, hence no line done, and the servers must
    // not keep the stage as one to resume.
    Play("solve 1\ntap btnPause\ntap SystemUI/btnAction\nboard done 0\nrun 1\nserver agrees");
    session.GetGame().Servers()->Arrange([](const servers::Account& account) {
        EXPECT_EQ(servers::Progress(account).record.interruptedStage, servers::Progress::kNoStage);
    });
}

TEST_F(PlayPanel, ARetryThatFailsSaysNothingLeavesTheStagePausedAndAsksAgain) {
    Play("play 20001\nsolve 1");
    // A refusal and a missing answer must look the same to the player. The solved line survives
    // both, and the second turn relies on the first having resumed the stage.
    for (const char* fault : {"server refuse StageStart 9", "server drop StageStart"}) {
        SCOPED_TRACE(fault);
        Play(fmt::format("{}\ntap btnPause\ntap SystemUI/btnAction\nsee SystemUI/btnAction", fault));
        EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 0);
        EXPECT_FALSE(UIMgr::Instance->game->IsPlaying());
        Play("see SystemUI/btnAction\ntap SystemUI/btnClose\nboard done 1");
        EXPECT_TRUE(UIMgr::Instance->game->IsPlaying());
    }
}

TEST_F(PlayPanel, TheYarnsBonusFliesInAFreeUseThatTheServerNeverHearsOf) {
    for (const int id : {ItemID::InItem_1_MapHack, ItemID::InItem_2_Time, ItemID::InItem_3_Bulb}) {
        ItemContent all;
        all.set_id(id);
        // Adding the negative of the current number brings the stock to zero, so the 1 on the
        // button can come from the bonus alone.
        all.set_number(-UserInfo::GetItemCnt(id));
        UserInfo::AddItem(all);
    }
    UserInfo::buffEffect.StageItemBonus = 1;
    // StageItemUse would be refused, so a count that falls back to 0 after the tap shows that the
    // free item did not need the server.
    Play(R"(server refuse StageItemUse 8
            play 4
            see yarnAddItemEffect
            see itemButton[0]/"0"
            run 0.3
            see itemButton[0]/"1"
            tap itemButton[0]
            see itemButton[0]/"0")");
}

TEST_F(PlayPanel, AnInterstitialAdNeverFallsOnAStageWithTheDoubleReward) {
    UserInfo::PlayGameCnt = UserInfo::DoublePointCnt = 0;
    // Stage 9 is still exempt from the count, and stage 10 is the first that takes part.
    Play("ready 9");
    AdPacing::CountStage();
    EXPECT_EQ(UserInfo::PlayGameCnt, 0);
    EXPECT_FALSE(AdPacing::IsDoubleRewardDue());

    Play("ready 10");
    int offers = 0;
    // The product of the two cycles covers each way in which they can meet, so a stage that was
    // due for both would turn up. One offer per double-reward cycle makes popADCycle offers.
    for (int stage = 0; stage < Define::popADCycle * Define::DoublePointCycle(); ++stage) {
        AdPacing::CountStage();
        if (!AdPacing::IsDoubleRewardDue()) continue;
        ++offers;
        EXPECT_NE(UserInfo::PlayGameCnt % Define::popADCycle, 0);
    }
    EXPECT_EQ(offers, Define::popADCycle);
}

// A gift with no count takes no slot, and each gift says what it is.
TEST_F(PlayPanel, AResultNamesEachGiftInItsSlot) {
    OneMessage::StageClear clear;
    // The gift with a count of 0 comes first, so the second one has to move up into slot 0 and
    // slot 1 stays empty.
    for (const auto [id, count] : {std::pair{100001, 0}, {100002, 2}}) {
        OneMessage::ItemContent* gift = clear.add_item();
        gift->set_id(id);
        gift->set_number(count);
    }
    GamePlayInfo::SetFrameDatas({DataMgr::GetStageData(4)->frameData}, true);
    UIMgr::Instance->singleResult->Open({}, &clear, false,
                                        [](PopupBase* popup, SystemPopup::Answer) { popup->Close(); });
    Play("see candyItemObj[0]/candyCountText +2\nsee candyItemObj[0]/candyNameText Gift\ngone candyItemObj[1]");
}

}  // namespace
