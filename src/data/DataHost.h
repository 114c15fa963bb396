// What the game data needs of the layers above it: the player's settings and state, and the game connection.
#pragma once

#include <optional>
#include <vector>

#include "data/tables/WorldTables.h"
#include "foundation/Pluggable.h"
#include "protocol/Protocol.h"

// As it stands it is a host without a player, for tools and tests; the app plugs in one that overrides everything.
class DataHost : public Pluggable<DataHost> {
public:
    virtual ~DataHost() = default;

    virtual void ResetPlayer() {}
    // None while the settings are not loaded.
    virtual std::optional<World> SelectedWorld() const { return std::nullopt; }
    // The seconds that the player's abilities add to every stage.
    virtual float StageAddTime() const { return 0; }

    // -1 until one is chosen.
    virtual int LanguageIndex() const { return languageIndex; }
    virtual void SaveLanguageIndex(int index) { languageIndex = index; }

    virtual int DailyPatternIndex() const { return 0; }
    virtual std::vector<OneMessage::Achieve>& CheckedAchieves() { return checkedAchieves; }
    virtual void SendMissionProgress(const std::vector<OneMessage::Achieve>& /*progress*/) {}

private:
    int languageIndex = -1;
    std::vector<OneMessage::Achieve> checkedAchieves;
};
