// Steps that write down what a client knows of its battle, so that the clients of one match can be compared.
#include <fstream>

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"
#include "ui/UIMgr.h"

namespace drive {
namespace {

// FNV-1a: equal pictures give equal prints, in any process.
uint64_t PrintOf(const FrameData& picture) {
    Bytes bytes;
    picture.WriteStream(bytes);
    uint64_t print = 14695981039346656037ULL;
    for (const uint8_t byte : bytes) print = (print ^ byte) * 1099511628211ULL;
    return print;
}

// One fact a line:
//   me IDX
//   board IDX UUID LINES PRINT      for every player's picture
//   left IDX COUNT                  the lines that this client counts as left to that player
//   blocks LINE:TYPE...             the special blocks of the own board
void WriteBattleFacts(Session& session, Arguments& arguments) {
    const std::string file = arguments.Text();
    session.WaitUntil("a battle to be played", [] {
        const Panel_Game* game = UIMgr::Instance->game.IfActive();
        const GameMode mode = GamePlayInfo::GameMode;
        const bool battle = mode == OneMessage::PVP_MODE || mode == OneMessage::C4_MODE || mode == OneMessage::P20_MODE;
        return game && game->IsPlaying() && battle;
    });
    const Panel_Game& game = *UIMgr::Instance->game.IfActive();
    std::ofstream out(file);
    out << "me " << GamePlayInfo::MyPlayerIndex() << '\n';
    for (int player = 0; player < std::ssize(GamePlayInfo::FrameDatas); ++player) {
        const PlayerPtr info = GamePlayInfo::GetPlayerInfo(player);
        const FrameData& picture = GamePlayInfo::FrameDatas[player];
        out << fmt::format("board {} {} {} {:016x}\n", player, info ? info->player.guid() : "-", picture.AllLineCount(),
                           PrintOf(picture));
        out << fmt::format("left {} {}\n", player, game.bars->topUI_Common->remainNodeCounts.at(player).Get());
    }
    out << "blocks";
    for (const LineNode* line : game.board->model.lineNodes) {
        if (line->BlockType() != SpecialBlock::Type::Normal)
            out << fmt::format(" {}:{}", line->lineIndex, static_cast<int>(line->BlockType()));
    }
    out << '\n';
    if (!out.flush()) throw Failure("cannot write " + file);
}

const Step battleFacts("battle-facts", WriteBattleFacts);

}  // namespace
}  // namespace drive
