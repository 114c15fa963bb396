#include <gtest/gtest.h>

#include "tests/support/LoggedErrors.h"

namespace {

// Fails every test that leaves a logged error untaken.
class ErrorWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "logged error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TakeLoggedErrors();
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch);
    return RUN_ALL_TESTS();
}
