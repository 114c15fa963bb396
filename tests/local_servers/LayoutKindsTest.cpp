/*
 * Sends camping-car layouts as text fields to the local servers and checks the result code, the
 * petting flag and the pieces handed back. Each test starts signed in, and its later requests
 * build on what earlier ones placed.
 */
#include "local_servers/books/Yarns.h"
#include "local_servers/trailer/Trailers.h"
#include "tests/support/ServersTest.h"

namespace {

class LayoutKindsTest : public ServersTest {
protected:
    LayoutKindsTest() {
        client->SignIn();
        Arrange([](const servers::Account& account) {
            servers::Trailers::Of(account).Add(1);
            servers::Yarns(account).Add(110002, 1);
            servers::Yarns(account).Add(110004, 1);
        });
    }

    std::string Placing(int id, int code) const {
        // The piece must be among those in client->extend, because the iterator is dereferenced as
        // found. The code fills both coordinates, so 203 gives posX: 203 posY: 203.
        const auto piece = std::ranges::find(client->extend.furnitureinfo(), id, &FurnitureInfo::id);
        return fmt::format(R"(modifyFurniture {{uuid: "{0}" id: {1} posX: {2} posY: {2}}})", piece->uuid(), id, code);
    }

    OneMessage Confirm(const std::string& fields) { return client->Ask(OneMessage::CAMPINGCARCONFIRM, fields); }
};

TEST_F(LayoutKindsTest, NothingCanStandInTwoTrailersOrComeFromNowhere) {
    // This layout must be accepted first: the refusals of 120003 and 110002 below rest on their
    // being placed already.
    ASSERT_EQ(Confirm(Placing(120003, 203) + "yarnDeployInfo {id: 110002 posX: 5 posY: 5}").result(), 0);
    for (const std::string& fields :
         {"carIdx: 1 " + Placing(120003, 1203), Placing(120000, 1205), "carIdx: 2 " + Placing(120000, 2205),
          std::string(R"(returnFurniture: "unknown")"), std::string("carIdx: 1 yarnDeployInfo {id: 110002}"),
          std::string("yarnDeployInfo {id: 110039}")}) {
        EXPECT_NE(Confirm(fields).result(), 0) << fields;
    }
}

TEST_F(LayoutKindsTest, OnlyAYarnThatReplacesAnotherEndsTheDaysPetting) {
    const auto endsPetting = [&](int yarnId) {
        return Confirm(fmt::format("yarnDeployInfo {{id: {} posX: 5 posY: 5}}", yarnId))
            .campingcarconfirm()
            .isupdatefavorability();
    };
    EXPECT_FALSE(endsPetting(110002));
    EXPECT_FALSE(endsPetting(110002));
    // 110004 takes the place of 110002 here, while the first request replaced nothing and the
    // second repeated the same yarn.
    EXPECT_TRUE(endsPetting(110004));
}

TEST_F(LayoutKindsTest, ReturningAllLeavesTheSkins) {
    Confirm(Placing(120003, 203) + Placing(120060, 0));
    // Two pieces were sent but one uuid comes back, so the other stays.
    EXPECT_EQ(client->Ask(OneMessage::CAMPINGCARALLRETURN).campingcarallreturn().returnuuid_size(), 1);
}

}  // namespace
