// The stages that players have published, and the grand prix in which they compete each season.
#pragma once

#include "local_servers/realm/Account.h"
#include "local_servers/store/Stored.h"

namespace servers {

struct PublishedStage {
    std::string authorUuid;
    CustomStageData data;
    std::map<std::string, bool> votes;  ///< by player: whether it was a like
    std::vector<std::string> reporters;
    RECORD("PublishedStage", authorUuid, data, votes, reporters)

    bool IsWinner() const { return data.rank() >= 0; }
};

class Gallery {
public:
    explicit Gallery(Realm& realm);

    int RunningSeason() const;
    /// Refuses the request during a season's last minutes, while its votes are counted.
    void RequireVotingOpen() const;

    /// Whether other players may see the stage: too many reports take it off display.
    bool IsOnDisplay(const PublishedStage& stage) const;
    PublishedStage* TryFind(const std::string& uuid) const;
    /// Refuses the request when there is no such stage.
    PublishedStage& Find(const std::string& uuid) const;
    /// The stage as lists carry it, with its author's present name.
    CustomStageData Describe(const PublishedStage& stage) const;

    /// Gives the stage its uuid, and its picture to the content server. The reference holds until the next change.
    PublishedStage& Publish(const Account& author, CustomStageData data, ByteView file) const;
    void Delete(const PublishedStage& stage) const;

    /// Makes sure that the season has its made-up entries and, once it is over, its winners.
    void Prepare(int season) const;

    std::vector<PublishedStage>& stages;

private:
    void CrownWinners(int season) const;

    Realm& realm;
};

}  // namespace servers
