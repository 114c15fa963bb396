/*
 * Turns a standing into music, particles and a background colour. The music is set on every call,
 * while the rest follows only when the standing changes, so that repeated rank updates do not
 * restart the particles.
 */
#include "stageflow/battle/SurvivalMood.h"

#include "foundation/SoundMgr.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(SurvivalMood);

void SurvivalMood::Show(SurvivalRules::Standing next) {
    const bool winning = next == SurvivalRules::Standing::Winner;
    const bool inDanger = next == SurvivalRules::Standing::Danger;
    SoundMgr::PlayBgm(inDanger ? "danger" : "pvp", false);
    if (SoundMgr* sound = SoundMgr::Instance()) winning ? sound->SmoothBgmUP() : sound->SmoothBgmDown();
    if (std::exchange(standing, next) == next) return;

    winning ? round_winner_eff->Play() : round_winner_eff->Stop();
    inDanger ? Round_danger_eff->Play() : Round_danger_eff->Stop();
    using enum UIMgr::BGColorType;
    UIMgr::Instance->BGColorChange(winning ? Winner : inDanger ? Warnning : Normal, true);
}
