/*
 * Lets two named players, Anna and Bert, befriend, invite and part with each other, and checks
 * that each step is accepted only in its proper order. Requests name the other player by the uuid
 * from that player's own account data, so both must have signed in before Act is used. A last test
 * claims mission rewards after progress has been written straight into the account's books.
 */
#include <fmt/format.h>

#include "local_servers/books/Missions.h"
#include "tests/support/ServersTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SocialKinds : public ServersTest {
protected:
    void SetUp() override {
        client->SignIn();
        client->Ask(OneMessage::NAMECREATE, "name: 'Anna'");
        other.SignIn();
        other.Ask(OneMessage::NAMECREATE, "name: 'Bert'");
    }

    // The action completes an enum name: "REQUEST" is sent as FRIEND_ACTION_REQUEST. The code
    // matters to the invitation test and is otherwise sent empty.
    static ResultCode Act(BareClient& from, const char* action, const BareClient& to, const std::string& code = "") {
        return from
            .Ask(OneMessage::FRIENDACTION,
                 fmt::format("actionType: FRIEND_ACTION_{} targetUuid: '{}' inviteValue: '{}'", action,
                             to.account.uuid(), code))
            .result();
    }

    // Members are initialised after the base class, so the servers must exist once ServersTest is
    // constructed, before SetUp runs.
    BareClient other{*localServers};
};

TEST_F(SocialKinds, TwoPlayersBecomeFriendsAndSendOneGiftADay) {
    EXPECT_EQ(Act(*client, "SEND_POINT", other), OneMessage::RESULT_FRIEND_NO_REGISTER);
    EXPECT_EQ(Act(*client, "RESPONSE_AGREE", other), OneMessage::RESULT_ERROR_INVALID);
    // Nobody can befriend themselves.
    EXPECT_EQ(Act(*client, "REQUEST", *client), OneMessage::RESULT_MISMATCH_USER);
    EXPECT_EQ(Act(*client, "REQUEST", other), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(Act(*client, "REQUEST", other), OneMessage::RESULT_ALREADY_PROCESSED);
    const OneMessage found = client->Ask(OneMessage::FRIENDSEARCH, "searchType: SEARCH_NAME findValue: 'Bert'");
    // Until it is answered, the request shows up in the sender's own search reply.
    EXPECT_THAT(found.friendsearch().request(), ElementsAre(other.account.uuid()));
    EXPECT_EQ(Act(other, "RESPONSE_AGREE", *client), OneMessage::RESULT_SUCCESS);

    EXPECT_EQ(Act(*client, "SEND_POINT", other), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(Act(*client, "SEND_POINT", other), OneMessage::RESULT_ALREADY_PROCESSED);
    // The gift reaches Bert as a mail with the sender's name. The commas around the text make sure
    // that whole fields match, so 100 is not found inside 1000.
    EXPECT_THAT(other.Ask(OneMessage::LOBBYCHECK).lobbycheck().maillist(),
                Contains(HasSubstr(",82001,20001,100,Anna,")));
    // The limit is for each day, so the next day the same friend can be sent another gift.
    nowMs += Define::dayToMs;
    EXPECT_EQ(Act(*client, "SEND_POINT", other), OneMessage::RESULT_SUCCESS);

    EXPECT_EQ(Act(other, "REMOVE", *client), OneMessage::RESULT_SUCCESS);
    // One side's removal ends the friendship for both.
    EXPECT_EQ(Act(*client, "REMOVE", other), OneMessage::RESULT_FRIEND_NO_REGISTER);
}

// Every new account begins with the same made-up friends, who must still have room for one who parted with them.
TEST_F(SocialKinds, AMadeUpFriendHasRoomForEveryPlayer) {
    // These are as many sign-ups as a friend list has places. If a made-up friend's list filled up
    // with its players, the REQUEST below would be refused.
    for (int newcomer = 0; newcomer < Define::maxFriendCount; ++newcomer) BareClient(*localServers).SignIn();
    const std::string& entry = client->account2.friendlist(0);
    // The id is the part before the first bar: "0af3|Purl,..." gives "0af3".
    const std::string madeUp = entry.substr(0, entry.find('|'));
    const auto act = [&](const char* action) {
        return client
            ->Ask(OneMessage::FRIENDACTION,
                  fmt::format("actionType: FRIEND_ACTION_{} targetUuid: '{}'", action, madeUp))
            .result();
    };
    EXPECT_EQ(act("REMOVE"), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(act("REQUEST"), OneMessage::RESULT_SUCCESS);
    // Nobody had to agree: a made-up friend accepts at once, so the second request finds a
    // friendship and not a pending request.
    EXPECT_EQ(act("REQUEST"), OneMessage::RESULT_FRIEND_ALREADY_REGISTER);
}

TEST_F(SocialKinds, AnInvitationNeedsItsCode) {
    EXPECT_EQ(Act(other, "INVITE_AGREE", *client), OneMessage::RESULT_MISMATCH_INVITECODE);
    const std::string link =
        client->Ask(OneMessage::FRIENDACTION, "actionType: FRIEND_ACTION_INVITE").friendaction().invitevalue();
    // The code is what follows the last equals sign, so a link ending in "=ab12" gives "ab12".
    const std::string code = link.substr(link.rfind('=') + 1);
    // An open invitation alone is not enough: a wrong code is still refused, and leaves the right
    // one usable.
    EXPECT_EQ(Act(other, "INVITE_AGREE", *client, "guess"), OneMessage::RESULT_MISMATCH_INVITECODE);
    EXPECT_EQ(Act(other, "INVITE_AGREE", *client, code), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(Act(other, "INVITE_AGREE", *client, code), OneMessage::RESULT_FRIEND_ALREADY_REGISTER);
}

TEST_F(SocialKinds, ARewardIsPaidOnceAndOnlyWhenEarned) {
    const auto claim = [&](int id, int day) {
        return other.Ask(OneMessage::MISSIONREWARD, fmt::format("id: {} day: {}", id, day)).result();
    };
    const int today = other.refresh.day();
    EXPECT_EQ(claim(1001, today), OneMessage::RESULT_ERROR_REQUIREMENT);
    // Five cleared stages are written straight into the books, which earns the reward without
    // playing.
    Arrange(
        [](const servers::Account& account) { servers::Missions(account).Count(AchievementType::STAGE_CLEAR, 0, 5); });

    // The reward is earned by now, so only the wrong day can be the reason for this refusal.
    EXPECT_EQ(claim(1001, today - 1), OneMessage::RESULT_ERROR_DATE);
    EXPECT_EQ(claim(1001, today), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(claim(1001, today), OneMessage::RESULT_RECEIVED_REWARD);
    EXPECT_EQ(claim(1, today), OneMessage::RESULT_SUCCESS);
    // A second claim on this id fails because its requirement is no longer met, where 1001 reports
    // a reward already received.
    EXPECT_EQ(claim(1, today), OneMessage::RESULT_ERROR_REQUIREMENT);
}

}  // namespace
