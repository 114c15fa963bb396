/*
 * Hands serialized messages straight to an MWMgrReader, without a connection, and checks which
 * handlers run, in what order and with what result. Receive builds a message of a kind, and the
 * handlers made by Note write their name and the result to calls.
 */
#include <gmock/gmock.h>

#include "net/MWMgrReader.h"
#include "ui/SystemUI.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class MWMgrReaderTest : public testing::Test {
protected:
    void Receive(OneMessage::Type kind, int result = 0) {
        OneMessage message;
        message.set_type(kind);
        message.set_result(static_cast<ResultCode>(result));
        reader.MessageRead(AsBytes(message.SerializeAsString()));
    }
    // The name is copied into the handler, which outlives this call. The plus turns the result
    // into a number, as in "handler 405".
    MWMgrReader::Handler Note(const std::string& who) {
        return
            [this, who](const OneMessage& message) { calls.push_back(fmt::format("{} {}", who, +message.result())); };
    }

    MWMgrReader reader;
    std::vector<std::string> calls;
};

TEST_F(MWMgrReaderTest, AOneShotHandlerGoesFirstOnceAndMayRegisterItsSuccessor) {
    reader.RegistFunc(OneMessage::COUPON, Note("standing"));
    reader.RegistFunc(true, OneMessage::COUPON, Note("replaced"));
    reader.RegistFunc(true, OneMessage::COUPON,
                      [&](const OneMessage&) { reader.RegistFunc(true, OneMessage::COUPON, Note("successor")); });
    // The first message runs the one-shot handler, which only registers its successor; the second
    // goes to the successor, the third and fourth to the standing one. After DelFunc the fifth
    // reaches nobody.
    for (int i = 0; i < 4; ++i) Receive(OneMessage::COUPON);
    reader.DelFunc(OneMessage::COUPON);
    Receive(OneMessage::COUPON);
    EXPECT_THAT(calls, ElementsAre("successor 0", "standing 0", "standing 0"));
}

TEST_F(MWMgrReaderTest, ServerWideResultsAndGarbageLeaveTheHandlerWaiting) {
    reader.RegistFunc(true, OneMessage::COUPON, Note("handler"));
    Receive(OneMessage::COUPON, 7);
    for (int result = 406; result <= 417; ++result) Receive(OneMessage::COUPON, result);
    reader.MessageRead(Bytes{0xFF, 0xFF, 0xFF});
    // The handler is a one-shot, so being called now shows that nothing before used it up.
    Receive(OneMessage::COUPON, 405);
    EXPECT_THAT(calls, ElementsAre("handler 405"));
}

TEST_F(MWMgrReaderTest, ASuccessWithoutTheSubMessageThatIsReadIsARefusal) {
    for (const auto kind : {OneMessage::STAGECLEAR, OneMessage::RECONNECT}) {
        reader.RegistFunc(kind, Note(OneMessage::Type_Name(kind)));
        // Both kinds arrive with result 0 and no sub-message; only STAGECLEAR is changed to 1.
        Receive(kind);
    }
    EXPECT_THAT(calls, ElementsAre("STAGECLEAR 1", "RECONNECT 0"));
}

TEST_F(MWMgrReaderTest, TheLogGetsNoSecrets) {
    OneMessage message;
    message.mutable_login()->set_domain("game.example");
    message.mutable_login()->set_key(987654321);
    message.mutable_login()->set_code("secret");
    message.mutable_accountcheck()->set_loginkey("secret");
    message.mutable_reconnect()->set_loginkey("secret");
    message.mutable_accountconnect()->set_code("secret");
    MWMgrReader::MassageMaker(message);
    // The domain has to be there, or an empty log would pass.
    EXPECT_THAT(SystemUI::logBuilder.Text(),
                AllOf(HasSubstr("game.example"), Not(HasSubstr("secret")), Not(HasSubstr("987654321"))));
}

}  // namespace
