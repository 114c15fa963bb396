#include <gmock/gmock.h>
#include <sqlite3.h>

#include "local_servers/store/Database.h"
#include "local_servers/store/Stored.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using servers::Database;
using servers::Transaction;

struct Streak {
    int days = 0;
    RECORD("Streak", days)
};

// The same record once its days have become weeks.
struct WeeklyStreak {
    static constexpr int kRecordVersion = 1;
    int days = 0;
    void Upgrade(int version) {
        if (version < 1) days *= 7;
    }
    RECORD("Streak", days)
};

template <class T>
T& Open(Transaction& transaction) {
    return dynamic_cast<servers::stored::Typed<T>&>(
               transaction.Open("owner", T::kRecordName, servers::stored::Typed<T>::Decode))
        .value;
}

TEST(Database, EachOpeningKeepsACopyOfTheRecordsAsTheyWere) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    const auto previous = folder.path / "realm.previous.sqlite";
    EXPECT_EQ(Database::PreviousCopy(file), previous);

    Database(file).Write("realm", "Count", "1", 0);
    EXPECT_FALSE(std::filesystem::exists(previous));  // a new file has nothing to keep

    Database(file).Write("realm", "Count", "2", 0);
    EXPECT_EQ(std::filesystem::status(previous).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Database(previous).Read("realm", "Count")->body, "1");

    // The copy of the last opening makes way for the next, and holds what was written before it.
    Database(file).Write("realm", "Count", "3", 0);
    EXPECT_EQ(Database(previous).Read("realm", "Count")->body, "2");
    EXPECT_EQ(Database(file).Read("realm", "Count")->body, "3");
}

TEST(Database, ARecordInAnOlderFormIsUpgradedOnceAndKeepsItsNewVersion) {
    const TemporaryFolder folder;
    Database database(folder.path / "realm.sqlite");
    for (const int days : {3, 0}) {
        Transaction transaction(database);
        Open<Streak>(transaction).days += days;
        transaction.Commit();
    }
    EXPECT_EQ(database.Read("owner", "Streak")->version, 0);

    for (const int expected : {21, 21}) {
        Transaction transaction(database);
        EXPECT_EQ(Open<WeeklyStreak>(transaction).days, expected);
        transaction.Commit();
    }
    EXPECT_EQ(database.Read("owner", "Streak")->version, 1);
    EXPECT_EQ(database.Read("owner", "Streak")->body, R"({"days":21})");
}

TEST(Database, AFileFromBeforeVersionsGainsTheColumnAndKeepsItsRecords) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    {
        sqlite3* old = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
        sqlite3_exec(old,
                     "CREATE TABLE records (owner TEXT, name TEXT, body TEXT NOT NULL, PRIMARY KEY (owner, name));"
                     "INSERT INTO records VALUES ('owner', 'Streak', '{\"days\":2}')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(old);
    }
    Database database(file);
    const auto entry = database.Read("owner", "Streak");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->body, R"({"days":2})");
    EXPECT_EQ(entry->version, 0);
}

}  // namespace
