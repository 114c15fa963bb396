#include <gmock/gmock.h>

#include "local_servers/store/Database.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using servers::Database;

TEST(Database, EachOpeningKeepsACopyOfTheRecordsAsTheyWere) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    const auto previous = folder.path / "realm.previous.sqlite";
    EXPECT_EQ(Database::PreviousCopy(file), previous);

    Database(file).Write("realm", "Count", "1");
    EXPECT_FALSE(std::filesystem::exists(previous));  // a new file has nothing to keep

    Database(file).Write("realm", "Count", "2");
    EXPECT_EQ(Database(previous).Read("realm", "Count"), "1");

    // The copy of the last opening makes way for the next, and holds what was written before it.
    Database(file).Write("realm", "Count", "3");
    EXPECT_EQ(Database(previous).Read("realm", "Count"), "2");
    EXPECT_EQ(Database(file).Read("realm", "Count"), "3");
}

}  // namespace
