/*
 * Sends skill, yarn and gift requests to the local servers and checks that refused ones take
 * nothing and that gifts respect their limits. The constructor stocks the account through Arrange,
 * and later checks rely on those exact counts.
 */
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/trailer/Trailers.h"
#include "tests/support/ServersTest.h"

namespace {

class YarnKindsTest : public ServersTest {
protected:
    // Signing in comes first, because Arrange works on the signed-in account. Yarn 110001 is put
    // on the first car, which is why installing it again is refused below.
    YarnKindsTest() {
        client->SignIn();
        Arrange([](const servers::Account& account) {
            for (const int id : {100002, 100003, 100010, 100020}) servers::Inventory(account).Give(id, 5);
            for (const int id : {110001, 110002, 110003}) servers::Inventory(account).Give(id, 3);
            servers::Trailers::Of(account).cars.at(0).set_deployyarn(110001);
        });
    }

    // The text is placed inside one useitem block, so it holds that item's id and number.
    OneMessage Give(const std::string& gifts) {
        return client->Ask(OneMessage::YARNFAVORABILITY, "yarnid: 110001 type: 2 useitem { " + gifts + " }");
    }
};

TEST_F(YarnKindsTest, RefusesWhatTheRulesForbidAndTakesNothing) {
    // The cases run in order on one account, so a request that was wrongly accepted could also
    // change the answers after it. The negative number matters because taking away -1 would add an
    // item.
    const struct {
        OneMessage::Type kind;
        const char* fields;
        ResultCode result;
    } cases[] = {
        {OneMessage::INSTALLSKILL, "id: 110039", OneMessage::RESULT_MISMATCH_YARN},
        {OneMessage::INSTALLSKILL, "id: 110001", OneMessage::RESULT_ALREADY_DEPLOY_YARN},
        {OneMessage::INSTALLSKILL, "id: 10002 installLoc: 1", OneMessage::RESULT_MISMATCH_COLLECTION},
        {OneMessage::INSTALLSKILL, "id: 10001 installLoc: 4", OneMessage::RESULT_ERROR_INVALID},
        {OneMessage::SKILLUSE, "id: 110000", OneMessage::RESULT_MISMATCH_TIME},
        {OneMessage::SKILLUSE, "id: 10001", OneMessage::RESULT_MISMATCH_COLLECTION},
        {OneMessage::COLLECTIONUPGRADE, "id: 10001", OneMessage::RESULT_MISMATCH_LEVEL},
        {OneMessage::YARNEXPAPPLY, "id: 110000 useItem { id: 100010 number: 1 } useItem { id: 100020 number: 1 }",
         OneMessage::RESULT_MISMATCH_POTION},
        {OneMessage::YARNEXPAPPLY, "id: 110000 useItem { id: 100010 number: -1 }", OneMessage::RESULT_MISMATCH_NUMBER},
        {OneMessage::CREATEGIFT, "useitem { id: 100010 number: 3 }", OneMessage::RESULT_MISMATCH_POTION},
        {OneMessage::YARNFAVORABILITY, "yarnid: 110002 type: 1", OneMessage::RESULT_MISMATCH_YARN},
        {OneMessage::YARNCOMBINE, "useYarnId: [110002, 110002, 110002]", OneMessage::RESULT_MISMATCH_YARN},
    };
    const int64_t vorava = Count(ItemID::Vorava);
    for (const auto& [kind, fields, result] : cases) EXPECT_EQ(client->Ask(kind, fields).result(), result) << fields;
    EXPECT_EQ(Count(ItemID::Vorava), vorava);
    // Several of the cases offer item 100010, and the five from the constructor must all be there
    // still.
    EXPECT_EQ(Count(100010), 5);
}

TEST_F(YarnKindsTest, GiftsStopAtThreeADayAndAtFullFavorability) {
    // Two gifts add 4 and leave 3 - 2 = 1 for the day. The used items come back as a change in
    // count, hence -2.
    const auto first = Give("id: 100002 number: 2").yarnfavorability();
    EXPECT_EQ(first.resultfavorability(), 4);
    EXPECT_EQ(first.remainingcount(), 1);
    EXPECT_THAT(first.useitem(), testing::ElementsAre(IsItem(100002, -2)));
    // Two are asked for with one left: the request is refused as a whole instead of being cut down
    // to one.
    EXPECT_EQ(Give("id: 100002 number: 2").result(), OneMessage::RESULT_ERROR_MAX);

    // From 98 a gift yields 2, so resultfavorability is the amount added and not the new total,
    // which stops at 100. The gift also uses the day's last place, which the refused request has
    // left free.
    Arrange([](const servers::Account& account) { servers::Yarns(account).Owned(110001).set_favorability(98); });
    EXPECT_EQ(Give("id: 100003 number: 1").yarnfavorability().resultfavorability(), 2);
}

}  // namespace
