/*
 * Opens real SQLite files in temporary folders through Database and checks what remains on disk,
 * in the copies and in the error log. One construction of Database counts as one start of the
 * servers: it checks the file, replaces it from a copy if it is unsound, and the first write after
 * it moves the copies along. The tests therefore build up copies by opening and writing repeatedly
 * with a different Count, which then tells which state a file holds. CountIn looks at a file
 * without counting as a start. The last tests follow one record through Transaction as its form
 * changes.
 */
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/storage/Files.h"
#include "local_servers/store/Database.h"
#include "local_servers/store/Stored.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using servers::Database;
using servers::Transaction;
using testing::HasSubstr;

struct Streak {
    int days = 0;
    RECORD("Streak", days)
};

// The same record once its days have become weeks.
struct WeeklyStreak {
    static constexpr int kRecordVersion = 1;
    // Shared by all instances, so a test sets it to zero before it counts.
    static inline int upgrades = 0;
    int days = 0;
    // Gets the version that the record was stored in: 3 days stored in version 0 become 21, and a
    // record already in version 1 would stay as it is.
    void Upgrade(int version) {
        ++upgrades;
        if (version < 1) days *= 7;
    }
    // The name is that of Streak, so both types read the same stored row.
    RECORD("Streak", days)
};

// Gives the record itself, not a copy: what is changed through the reference is written by Commit,
// and dropped if the transaction ends without it. The cast throws if the transaction holds the
// record as another type.
template <class T>
T& Open(Transaction& transaction) {
    return dynamic_cast<servers::stored::Typed<T>&>(
               transaction.Open("owner", T::kRecordName, servers::stored::Typed<T>::Decode))
        .value;
}

// Reads a file as it is, where a Database would keep a copy of it first.
std::string CountIn(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    // Read-only without permission to create, so looking at a missing file does not leave an empty
    // one behind.
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    // Stays as it is when the file, the table or the row can not be read.
    std::string count = "none";
    // The callback ends in ", 0" because any other result would make SQLite abort the query.
    sqlite3_exec(
        connection.get(), "SELECT body FROM records WHERE owner = 'realm' AND name = 'Count'",
        [](void* into, int, char** columns, char**) { return *static_cast<std::string*>(into) = columns[0], 0; },
        &count, nullptr);
    return count;
}

TEST(Database, EachOpeningKeepsACopyOfTheRecordsAsTheyWere) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    EXPECT_EQ(Database::CopyOf(file), folder.path / "realm.previous.sqlite");
    EXPECT_EQ(Database::CopyOf(file, 2), folder.path / "realm.previous-2.sqlite");

    Database(file).Write("realm", "Count", "1", 0);
    EXPECT_FALSE(std::filesystem::exists(Database::CopyOf(file)));  // a new file has nothing to keep

    // Each temporary closes at the end of its statement, so this makes four more starts. The one
    // that writes 2 keeps a copy of 1, and so on, until the one that writes 5 keeps a copy of 4.
    for (const char* count : {"2", "3", "4", "5"}) Database(file).Write("realm", "Count", count, 0);
    EXPECT_EQ(std::filesystem::status(Database::CopyOf(file)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The newest copy holds what was written before the last opening, the older ones what came before.
    EXPECT_EQ(CountIn(Database::CopyOf(file)), "4");
    EXPECT_EQ(CountIn(Database::CopyOf(file, 2)), "3");
    EXPECT_EQ(CountIn(Database::CopyOf(file, 3)), "2");
    EXPECT_EQ(CountIn(file), "5");
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        copies += entry.path().filename().string().starts_with("realm.previous");
        EXPECT_FALSE(entry.path().filename().string().starts_with("realm.copying")) << entry.path();
    }
    EXPECT_EQ(copies, Database::kCopies);
}

TEST(Database, AWriteWaitsForAnotherConnectionsTransaction) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    Database database(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none before its first
    // statement, and the write below would have nothing to wait for.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread ending([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW(database.Write("realm", "Count", "1", 0));
    // The thread still uses the connection, so it has to end before the connection is closed.
    ending.join();
    sqlite3_close(other);
    EXPECT_EQ(CountIn(file), "1");
}

TEST(Database, ACopyThatCanNotBeMadeLeavesTheOlderOnesAsTheyWere) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    for (const char* count : {"1", "2"}) Database(file).Write("realm", "Count", count, 0);
    // A folder with something in it can neither be opened as a file nor be removed by a plain
    // delete.
    std::filesystem::create_directories(folder.path / "realm.copying.sqlite/taken");  // as a full disk would

    Database(file).Write("realm", "Count", "3", 0);
    const std::vector<std::string> errors = TakeLoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], HasSubstr("The servers kept no copy of"));
    // The write went through, yet the older copy has not moved to second place: the copies move
    // along only once a new one is made.
    EXPECT_EQ(CountIn(Database::CopyOf(file)), "1");
    EXPECT_FALSE(std::filesystem::exists(Database::CopyOf(file, 2)));

    std::filesystem::remove_all(folder.path / "realm.copying.sqlite");
    Database(file).Write("realm", "Count", "4", 0);
    // The state with 2 is in no copy, since the start that would have kept it could not.
    EXPECT_EQ(CountIn(Database::CopyOf(file)), "3");
    EXPECT_EQ(CountIn(Database::CopyOf(file, 2)), "1");
}

void Overwrite(const std::filesystem::path& file, std::streamoff offset, size_t length) {
    // Opened for reading as well as writing, since writing alone would empty the file first.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(offset);
    stream << std::string(length, 'Z');
}

struct Damage {
    const char* name;
    // A plain function pointer, so the entries below can not capture anything.
    void (*strike)(const std::filesystem::path& file);
    const char* told;  // in the line that says what the servers did
};

// The 4096 bytes are SQLite's usual page size: the third entry spoils bytes 4096 to 16383 and
// leaves the header on the first page whole, while the last spoils just the 100 bytes of the
// header.
const Damage kDamages[] = {
    {"empty", [](const auto& file) { std::filesystem::resize_file(file, 0); }, "are empty"},
    {"missing", [](const auto& file) { std::filesystem::remove(file); }, "are missing"},
    {"pages overwritten", [](const auto& file) { Overwrite(file, 4096, 3 * 4096); }, "are damaged"},
    {"truncated", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
     "are damaged"},
    {"header overwritten", [](const auto& file) { Overwrite(file, 0, 100); }, "are damaged"},
};

// Players' accounts: enough of them to fill several pages of the file.
void WriteAccounts(const std::filesystem::path& file, const std::string& count) {
    Database database(file);
    // The bodies alone come to 200 times 100, or 20,000 bytes, so the file reaches past the 16,384
    // where the overwritten pages end.
    for (int account = 0; account < 200; ++account) {
        database.Write(fmt::format("account-{}", account), "Profile", std::string(100, 'p'), 0);
    }
    database.Write("realm", "Count", count, 0);
}

TEST(Database, ADamagedFileIsSetAsideAndTheNewestSoundCopyTakesItsPlace) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const TemporaryFolder folder;
        const auto file = folder.path / "realm.sqlite";
        WriteAccounts(file, "1");
        WriteAccounts(file, "2");  // the copy holds the first
        damage.strike(file);

        for (int start = 1; start <= 2; ++start) {
            // Nothing is written here, so the file must already be replaced when the constructor
            // returns.
            Database started(file);
            EXPECT_EQ(CountIn(file), "1") << start;
            EXPECT_EQ(started.Read("account-199", "Profile")->body, std::string(100, 'p')) << start;
        }
        const std::vector<std::string> errors = TakeLoggedErrors();
        ASSERT_EQ(errors.size(), 1U);  // the second start finds a sound file, and copies it
        EXPECT_THAT(errors[0], HasSubstr(damage.told));
        EXPECT_THAT(errors[0], HasSubstr("they start from realm.previous.sqlite"));
        EXPECT_EQ(CountIn(Database::CopyOf(file)), "1");

        // A damaged file is kept for whoever can mend it; there is nothing to keep of an empty or missing one.
        const bool hasContent = damage.told == std::string("are damaged");
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            if (entry.path().filename().string().starts_with("realm.damaged-")) kept.push_back(entry.path());
        }
        ASSERT_EQ(kept.size(), hasContent ? 1U : 0U);
        if (hasContent) EXPECT_THAT(errors[0], HasSubstr("the damaged file is kept in " + kept[0].filename().string()));
    }
}

TEST(Database, ADamagedCopyIsPassedOverForAnOlderSoundOne) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    // Leaves 3 in the file, 2 in the newest copy and 1 in the one before it, so the result tells
    // which was used.
    for (const char* count : {"1", "2", "3"}) WriteAccounts(file, count);
    Overwrite(file, 0, 100);
    Overwrite(Database::CopyOf(file), 0, 100);

    const Database started(file);
    EXPECT_EQ(CountIn(file), "1");
    const std::vector<std::string> errors = TakeLoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], HasSubstr("they start from realm.previous-2.sqlite"));
}

// A file of another program, or of a form that these servers never wrote, passes SQLite's check.
void MakeOfAnotherForm(const std::filesystem::path& file) {
    // Without this, the table would already exist and creating it would fail.
    std::filesystem::remove(file);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "CREATE TABLE records (owner TEXT, name TEXT, text TEXT); INSERT INTO records VALUES (1, 2, 3)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(Database, AFileOrACopyWithoutEveryColumnIsNotSound) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    for (const char* count : {"1", "2", "3"}) WriteAccounts(file, count);
    // These tables lack both body and version. A missing version alone is mended, as the last test
    // shows; a missing body can not be.
    MakeOfAnotherForm(file);
    MakeOfAnotherForm(Database::CopyOf(file));

    {
        Database started(file);
        EXPECT_EQ(started.Read("realm", "Count")->body, "1");
        started.Write("realm", "Count", "4", 0);
    }
    EXPECT_EQ(Database(file).Read("realm", "Count")->body, "4");  // the second start finds it sound
    const std::vector<std::string> errors = TakeLoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0],
                HasSubstr("are damaged (its records have no body): they start from realm.previous-2.sqlite"));
}

TEST(Database, AStartThatCommitsNothingLeavesTheCopiesAsTheyWere) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    for (const char* count : {"1", "2", "3"}) Database(file).Write("realm", "Count", count, 0);
    // As many starts as there are copies: if each kept one, they would push out every older state.
    for (int start = 1; start <= Database::kCopies; ++start) {
        const Database idle(file);
        Database failed(file);  // as the servers whose start fails in its first request
        Transaction transaction(failed);
        // Never committed, so neither the record nor the copies may change.
        Open<Streak>(transaction).days = start;
    }
    EXPECT_EQ(CountIn(Database::CopyOf(file)), "2");
    EXPECT_EQ(CountIn(Database::CopyOf(file, 2)), "1");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "realm.copying.sqlite"));
    Database(file).Write("realm", "Count", "4", 0);
    EXPECT_EQ(CountIn(Database::CopyOf(file)), "3");
}

TEST(Database, ADamagedFileWithoutASoundCopyIsKeptAndTheRealmStartsAnew) {
    const TemporaryFolder folder;
    const auto file = folder.path / "realm.sqlite";
    WriteAccounts(file, "1");
    Overwrite(file, 0, 100);
    // Taken before the next start moves the file away, to compare with what was set aside.
    const std::optional<Bytes> damaged = Files::Read(file);

    Database(file).Write("realm", "Count", "2", 0);
    const std::vector<std::string> errors = TakeLoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], HasSubstr("no sound copy of them was found: they are kept in realm.damaged-"));
    // The name has a fixed length of 36: 14 characters for "realm.damaged-" and 22 for the rest. A
    // change to how such files are named has to change this number too.
    const std::string aside = errors[0].substr(errors[0].find("realm.damaged-")).substr(0, 36);
    EXPECT_EQ(Files::Read(folder.path / aside), damaged) << aside;  // as it was, for whoever can mend it
    EXPECT_EQ(CountIn(file), "2");
}

TEST(Database, ARecordInAnOlderFormIsUpgradedOnceAndKeepsItsNewVersion) {
    const TemporaryFolder folder;
    Database database(folder.path / "realm.sqlite");
    // The first round stores 3 days; the second adds nothing and shows that opening and committing
    // again leaves them at 3.
    for (const int days : {3, 0}) {
        Transaction transaction(database);
        Open<Streak>(transaction).days += days;
        transaction.Commit();
    }
    EXPECT_EQ(database.Read("owner", "Streak")->version, 0);

    WeeklyStreak::upgrades = 0;
    // The first round upgrades 3 to 21 and commits it. Were the new version not stored with it,
    // the second would multiply again and find 147.
    for (const int expected : {21, 21}) {
        Transaction transaction(database);
        EXPECT_EQ(Open<WeeklyStreak>(transaction).days, expected);
        transaction.Commit();
    }
    EXPECT_EQ(WeeklyStreak::upgrades, 1);  // a record in the current form is left as it is
    EXPECT_EQ(database.Read("owner", "Streak")->version, 1);
    EXPECT_EQ(database.Read("owner", "Streak")->body, R"({"days":21})");
}

TEST(Database, ARecordInANewerFormIsRefusedAndKeptAsItWas) {
    const TemporaryFolder folder;
    Database database(folder.path / "realm.sqlite");
    // WeeklyStreak knows no holidays, so reading this and writing it back would lose them; hence
    // Open has to throw before anything can be committed.
    const std::string later = R"({"days":3,"holidays":[1,2]})";
    database.Write("owner", "Streak", later, 2);
    {
        Transaction transaction(database);
        EXPECT_THAT([&] { Open<WeeklyStreak>(transaction); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Streak is in form 2")));
    }
    EXPECT_EQ(database.Read("owner", "Streak")->body, later);
    EXPECT_EQ(database.Read("owner", "Streak")->version, 2);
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
    // Rows from before the column count as version 0, so an Upgrade still sees them as the oldest
    // form.
    EXPECT_EQ(entry->version, 0);
}

}  // namespace
