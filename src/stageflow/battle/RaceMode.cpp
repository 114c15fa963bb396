/*
 * Keeps the players' cards and counters in step with the battle. Set-up starts the board, binds
 * the cards, places the blocks and then replays the lines already completed. After that, each
 * valid message about a rival's line paints it, lowers that rival's counter and calls the hooks
 * that subclasses fill. The result is not listened for here: a subclass registers for it in its
 * own SetUpBattle and passes it to Finish.
 */
#include "stageflow/battle/RaceMode.h"

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "data/ItemID.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/battle/bars/PlayerCards.h"
#include "ui/UIMgr.h"

Vec2 RaceMode::Locate(BoardHost::Landmark /*landmark*/) const {
    return minimapGroup->RivalPosition();
}

void RaceMode::SetUpBattle() {
    Listen(OneMessage::PLAYDATA, [this](const OneMessage& message) { OnPlayData(message.playdata()); });
    // The reply to the player's own leaving is heard by its request; this hears the others leave.
    Listen(OneMessage::BATTLEOUT, [this](const OneMessage& message) { OnPlayerLeft(message.battleout().guid()); });
    // Comes before the blocks and the restoring, which both work on the lines of the started
    // board.
    board.StartGame(GamePlayInfo::FrameData());
    minimapGroup = Templates::Instantiate<PlayerCards>(CardsTemplate(), node);
    minimapGroup->Bind(board.miniPicture, *bars.topUI_Common);

    // Before the restoring, so that a player who returns gets the same blocks, less those of the completed lines.
    PlaceBlocks();
    BReady();
    board.DrawPoints();
}

void RaceMode::BReady() {
    bool resumed = false;
    for (int player = 0; player < std::ssize(GamePlayInfo::FrameDatas); ++player) {
        const FrameData& picture = GamePlayInfo::FrameDatas[player];
        std::string clearData = player < std::ssize(GamePlayInfo::Maps) ? GamePlayInfo::Maps[player] : "";
        // Pads a short or missing map with zero bytes, which mean open lines: 60 bytes for 90
        // lines leave the last 30 open. The loop below can then read a byte for every line.
        clearData.resize(picture.lineDatas.size());

        const bool isOwn = player == GamePlayInfo::MyPlayerIndex();
        for (int line = 0; line < picture.AllLineCount(); ++line) {
            // Paints the line as open first; CountLine or RestoreBoard then deals with the
            // completed ones.
            board.miniPicture.PaintLine(player, picture, line, BoardModel::clearColor);
            resumed |= clearData[line] != 0;
            // The player's own lines are left to RestoreBoard, which lowers the counter itself;
            // counting them here too would take them off twice.
            if (clearData[line] && !isOwn) CountLine(player, line);
        }
        if (isOwn) RestoreBoard(clearData);
    }
    // One completed line, whoever drew it, marks the battle as resumed, and the start banner is
    // left out.
    if (!resumed) Start(AnnounceStart());
    panel.SetPlaying(true);
}

Routine RaceMode::AnnounceStart() {
    // Waits until the matching window has gone, so that it doesn't cover the banner.
    co_await Until([] { return !UIMgr::Instance->matchingWaite.IsActive(); });
    PlayBanner("effect/singleStart");
}

void RaceMode::OnPlayData(const OneMessage::PlayData& play) {
    const int player = GamePlayInfo::GetPlayerIndex(play.idx());
    if (player < 0 || player >= std::ssize(GamePlayInfo::FrameDatas)) return;
    if (player == GamePlayInfo::MyPlayerIndex()) return;  // counted when it was drawn
    // The line number comes from the message and is used as an index below, so one outside the
    // picture is dropped.
    if (play.clearnum() < 0 || play.clearnum() >= GamePlayInfo::FrameDatas[player].AllLineCount()) return;
    // Read before the counting, so that the finish is told once, by the message that takes the
    // counter from 1 to 0.
    const bool wasClear = bars.topUI_Common->IsClear(player);
    CountLine(player, play.clearnum());
    OnRivalLine(play.clearnum());
    if (!wasClear && bars.topUI_Common->IsClear(player) && !decided) OnRivalFinished(player);
}

void RaceMode::OnPlayerLeft(const std::string& guid) {
    const int player = GamePlayInfo::GetPlayerIndex(guid);
    if (player < 0 || player == GamePlayInfo::MyPlayerIndex() || decided) return;
    if (!minimapGroup || !minimapGroup->MarkLeft(player)) return;
    // Kept for Finish, which names this rival on the ribbon.
    if (const PlayerPtr rival = GamePlayInfo::GetPlayerInfo(guid)) lastLeaver = rival->player.name();
    OnRivalLeft(player);
}

void RaceMode::CountLine(int player, int line) {
    const FrameData& picture = GamePlayInfo::FrameDatas[player];
    board.miniPicture.PaintLine(player, picture, line, picture.lineDatas[line].color.uColor());
    bars.topUI_Common->CompleteNode(player, 1);
}

int RaceMode::Finish(const OneMessage::BattleResult& result) {
    // Comes first, so that a leave question still open closes before the ribbon appears, and
    // rivals who leave from now on are ignored.
    Decide();
    panel.SetPlaying(false);
    panel.PlayClosingEffects();
    Node* over = Templates::Instantiate("battle/RaceOver", node);

    const auto& ranking = result.guidlist();
    const auto own = std::ranges::find_if(ranking, [](const std::string& guid) {
        return GamePlayInfo::GetPlayerInfo(guid) == GamePlayInfo::MyPlayerInfo;
    });
    // The ribbon is already up by now, but its verdict and prize are not filled in.
    if (own == ranking.end()) return 0;  // a ranking without the player says nothing of them
    // The ranking starts with the winner: index 0 is place 1, index 2 is place 3.
    const int place = static_cast<int>(own - ranking.begin()) + 1;

    over->Find("verdict")->SetActive(true);
    over->Find("txtPlace")->Get<Label>()->SetText(Verdict(place));
    int vorava = 0;
    for (const ItemContent& item : result.itemcontent()) {
        // The prize may be spread over several entries: 30 and 20 are shown as 50, and other items
        // are passed over.
        if (item.id() == ItemID::Vorava) vorava += item.number();
    }
    over->Find("prize")->SetActive(vorava > 0 || result.exp() > 0);
    over->Find("txtVorava")->Get<Label>()->SetText(FormatValue(vorava, "#,0"));
    // A battle won because the others left says so.
    Label* news = over->Find("txtLeft")->Get<Label>();
    news->SetActive(!lastLeaver.empty());
    if (!lastLeaver.empty()) news->SetText(Format(DataMgr::GetString("_versus_rival_left"), lastLeaver));
    over->Find("txtPassPoint")->Get<Label>()->SetText(std::to_string(result.exp()));
    return place;
}
