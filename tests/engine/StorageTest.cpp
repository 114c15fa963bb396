/*
 * Exercises the storage layer on real files: a key-value store, a store for secrets, writes queued
 * for the disk's thread, and the helpers that set files aside. The StorageTest cases share the
 * platform that their fixture starts on a home folder of the test's own. They end it with
 * platform.reset() or replace it with Restart(), so that what is read afterwards comes from disk
 * and not from memory. The Files cases need no platform and work in a temporary folder each.
 */
#include <algorithm>
#include <csignal>
#include <span>

#include <fmt/format.h>

#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProtectedStore.h"
#include "engine/storage/SeekableFile.h"
#include "engine/storage/Storage.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

using StorageTest = PlatformTest;

TEST_F(StorageTest, ASecondGameOnTheSameFoldersIsRefusedUntilTheFirstHasEnded) {
    // The fixture's platform already holds these folders, so a second opening throws; Restart ends
    // that platform before it opens them again.
    EXPECT_THROW(Storage::Open(home.path), Storage::InUse);
    EXPECT_NO_THROW(Restart());
}

TEST_F(StorageTest, AKilledProcessKeepsWhatItFlushed) {
    KeyValueStore::SetString("gone", "soon");
    // The folders must be let go here, or the opening in the child process below would be refused
    // as in use.
    platform.reset();
    const auto writeAndDie = [this] {
        Storage::Open(home.path);
        KeyValueStore::SetString("name", "털실'; --");
        KeyValueStore::SetString("empty", "");
        KeyValueStore::SetInt("count", -7);
        KeyValueStore::DeleteKey("gone");
        KeyValueStore::Flush();
        // This comes after the flush, so the kill loses it: the count read back is -7, not 8.
        KeyValueStore::SetInt("count", 8);
        raise(SIGKILL);
    };
    // The death test runs the lambda in a child process. Nothing that it changes in memory reaches
    // this one, so the checks below see only what it brought to disk.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    Restart();
    EXPECT_EQ(KeyValueStore::GetString("name"), "털실'; --");
    // The fallback would show here if the key itself had been lost.
    EXPECT_EQ(KeyValueStore::GetString("empty", "missing"), "");
    EXPECT_EQ(KeyValueStore::GetInt("count"), -7);
    // A text read as a number gives the caller's fallback, not 0 or an error.
    EXPECT_EQ(KeyValueStore::GetInt("name", 3), 3);
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
}

// A commit only writes the journal, which the disk's thread syncs; once the journal has grown large, it also copies it
// into the file itself. What the file alone holds then is what a power cut that lost the journal would leave.
TEST_F(StorageTest, TheDisksThreadCopiesALargeJournalIntoTheFileItself) {
    const fs::path settings = Storage::DataFolder() / "settings.db";
    const fs::path copy = home.path / "settings-alone.db";
    // Three mebibytes, enough for the journal to count as large.
    const std::string large(3 << 20, 'k');
    KeyValueStore::SetString("name", "Mitten");
    KeyValueStore::SetString("large", large);
    KeyValueStore::Flush();
    // The copying is done on the disk's thread, so the file is complete only once its queue has
    // run dry.
    DiskQueue::Finish();
    // Taken while the store is still open, as closing a SQLite database may itself move the
    // journal into the file and hide that the thread had not.
    fs::copy_file(settings, copy);
    platform.reset();
    // A journal left beside the copy could supply the values that the file alone must hold.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(settings.string() + suffix);
    fs::rename(copy, settings);
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("name"), "Mitten");
    EXPECT_EQ(KeyValueStore::GetString("large"), large);
}

// The main thread goes on at once, and sees the file as it will be; the disk's thread does the writes and deletes in
// the order in which they came.
TEST_F(StorageTest, AWriteHandedToTheDisksThreadIsReadBackAtOnceAndDoneInTurn) {
    const fs::path kept = home.path / "work/kept";
    const fs::path gone = home.path / "work/gone";
    bool writtenAfterwards = false;
    // The callback writes to a local variable, so the test must not end before the queue is
    // finished, and reads the flag only after that.
    Files::WriteInTurn(kept, Bytes{1, 2}, Files::kEveryone, [&] { writtenAfterwards = Files::Exists(kept); });
    const std::shared_future<bool> written = Files::WriteInTurn(kept, Bytes{3});
    Files::WriteInTurn(gone, Bytes{4});
    // The newest write wins, whether or not the disk's thread has reached it: {3}, never {1, 2}.
    EXPECT_EQ(Files::Read(kept), Bytes{3});
    EXPECT_TRUE(Files::Delete(gone));
    EXPECT_FALSE(Files::Exists(gone));
    EXPECT_FALSE(Files::Read(gone));
    // Waits for the second write to kept and tells whether it succeeded.
    EXPECT_TRUE(written.get());
    DiskQueue::Finish();
    EXPECT_TRUE(writtenAfterwards);
    // The write to gone was queued before its deletion; done the other way round, gone would be
    // listed here too.
    EXPECT_EQ(Files::Below(home.path / "work"), std::vector{kept});
    EXPECT_EQ(Files::Read(kept), Bytes{3});
    ProtectedStore::SetString("key", "1234");
    EXPECT_EQ(ProtectedStore::GetString("key"), "1234") << "before the disk's thread has written it";
}

TEST_F(StorageTest, ADamagedStoreIsKeptAsideAndStartsEmpty) {
    const fs::path file = Storage::DataFolder() / "settings.db";
    // Closed first, so that no open store writes to the file while it is overwritten.
    platform.reset();
    Files::WriteText(file, std::string(4096, 'x'));
    Restart();
    const std::vector<std::string> errors = TakeLoggedErrors();
    // Asserted, since errors[0] below needs an entry to exist.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0],
                testing::HasSubstr("are damaged (file is not a database): they are kept in settings.damaged-"));
    KeyValueStore::SetInt("count", 1);
    // The second start shows that the fresh store is a sound file: it keeps the count and logs no
    // further error.
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("count"), 1);
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
}

TEST_F(StorageTest, OnlyItsOwnerCanReadTheSettingsOrASecret) {
    const fs::path settings = Storage::DataFolder() / "settings.db";
    ProtectedStore::SetString("key", "1234");
    KeyValueStore::SetInt("count", 1);
    KeyValueStore::Flush();
    platform.reset();
    // Opens the closed file to group and others, from which the next start must take it back.
    fs::permissions(settings, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);  // as it was
    Restart();
    EXPECT_EQ(ProtectedStore::GetString("key"), "1234");
    // Written after the start, so that a journal exists whose permissions can be checked as well.
    KeyValueStore::SetInt("count", 2);
    KeyValueStore::Flush();
    constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const fs::path& file :
         {settings, fs::path(settings.string() + "-wal"), Storage::DataFolder() / "protected/key"}) {
        EXPECT_EQ(fs::status(file).permissions(), kOwnerOnly) << file;
    }
    ProtectedStore::DeleteKey("key");
    EXPECT_FALSE(ProtectedStore::HasKey("key"));
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const fs::path folder = home.path / "work";
    ASSERT_TRUE(Files::WriteText(folder / "taken/inner", "kept"));
    // The name belongs to a folder with a file in it, which a file cannot replace. The listing
    // below then shows that no half-made file stays and that the inner one does.
    EXPECT_FALSE(Files::WriteText(folder / "taken", "new"));
    EXPECT_EQ(Files::Below(folder), std::vector{folder / "taken/inner"});
    EXPECT_FALSE(Files::Read(folder / "taken"));
}

TEST_F(StorageTest, ASeekableFileIsChangedInPlace) {
    const fs::path path = home.path / "new/file";
    SeekableFile file(path);
    file.Write(AsBytes("knit one"));
    file.Seek(0);
    // Four bytes over the first four of eight: "knit" becomes "purl", " one" stays, and the
    // position is 4. The text is read back while the file is still open.
    file.Write(AsBytes("purl"));
    EXPECT_EQ(Files::ReadText(path), "purl one");

    Bytes tooMany(5);
    // Only four bytes are left for the five asked for; a read that fails leaves the position where
    // it was.
    EXPECT_FALSE(file.Read(tooMany));
    EXPECT_EQ(file.Position(), 4);
    // Leaves "pu" and brings the position back from 4 to the new end at 2; otherwise "ff" would
    // land past a gap.
    file.Resize(2);
    file.Write(AsBytes("ff"));
    EXPECT_EQ(Files::ReadText(path), "puff");
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb"}) EXPECT_FALSE(Files::IsPlainName(name)) << name;
    EXPECT_TRUE(Files::IsPlainName("털실 1.png"));
}

// A database set aside twice within a second, as a start that fails at once may be tried again, with its log each time.
TEST(Files, EachFileSetAsideKeepsANameAndALogOfItsOwn) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "realm.sqlite";
    std::vector<fs::path> asides;
    for (const std::string content : {"first", "second"}) {
        Files::WriteText(file, content);
        Files::WriteText(file.string() + "-wal", content + " log");
        Files::WriteText(file.string() + "-shm", content + " index");
        asides.push_back(Files::SetAside(file).value());
    }
    EXPECT_NE(asides[0], asides[1]);
    for (const std::string content : {"first", "second"}) {
        // The comparison serves as an index: false is 0 for the first, true is 1 for the second.
        const fs::path& aside = asides[content == "second"];
        EXPECT_EQ(Files::ReadText(aside), content);
        EXPECT_EQ(Files::ReadText(aside.string() + "-wal"), content + " log");
        EXPECT_EQ(Files::ReadText(aside.string() + "-shm"), content + " index");
    }
    for (const char* left : {"", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(file.string() + left)) << left;
}

TEST(Files, OnlyTheNewestFilesSetAsideAreKept) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "realm.sqlite";
    // Its stamp is older than those made below, so it must go first, and its log with it.
    const fs::path older = folder.path / "realm.damaged-20200314-120000.sqlite";
    Files::WriteText(older, "older");
    Files::WriteText(older.string() + "-wal", "older log");
    std::vector<fs::path> asides;
    for (int count = 1; count <= 5; ++count) {
        Files::WriteText(file, std::to_string(count));
        Files::WriteText(file.string() + "-wal", "log");
        asides.push_back(Files::SetAside(file).value());
    }
    std::vector<std::string> kept;
    for (const fs::path& aside : Files::Below(folder.path)) kept.push_back(aside.filename().string());
    std::vector<std::string> newest;
    // Taking the last of the span needs kAsidesKept to be no more than the five rounds above. The
    // limit counts databases, so each one kept adds two names, its own and its log's.
    for (const fs::path& aside : std::span(asides).last(Files::kAsidesKept)) {
        newest.push_back(aside.filename().string());
        newest.push_back(aside.filename().string() + "-wal");
    }
    std::ranges::sort(newest);
    // Only the expected names were sorted, so this also relies on Files::Below listing in order.
    EXPECT_EQ(kept, newest);
}

// Files set aside while the clock ran ahead seem newer than the one set aside now, which is kept all the same.
TEST(Files, TheFileJustSetAsideIsKeptWhateverTheClockSaidBefore) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "settings.db";
    for (const char* ahead : {"20990314-120000", "20990314-120001", "20990314-120002"}) {
        Files::WriteText(folder.path / fmt::format("settings.damaged-{}.db", ahead), ahead);
    }
    Files::WriteText(file, "now");
    const fs::path aside = Files::SetAside(file).value();
    EXPECT_EQ(Files::ReadText(aside), "now");
    const std::vector<fs::path> kept = Files::Below(folder.path);
    // The file just set aside counts towards the limit, so it takes the place of one that seems
    // newer.
    EXPECT_EQ(kept.size(), Files::kAsidesKept);
    EXPECT_FALSE(fs::exists(folder.path / "settings.damaged-20990314-120000.db"));  // the oldest of the others goes
}

// A FAT or exFAT stick, and some network mounts, give a file no second name.
TEST(Files, AWriteOfANewFileNeedsNoHardLinks) {
    const TemporaryFolder folder;
    // Fails as link() does where links are not supported: errno is set and -1 returned.
    const auto noLinks = [](const char*, const char*) { return errno = EPERM, -1; };
    // The plus turns the lambda into a plain function pointer. The pointer is shared by the whole
    // process, so the former one is put back below.
    const auto linking = std::exchange(Files::linkFile, +noLinks);
    const fs::path file = folder.path / "album/picture.png";
    EXPECT_TRUE(Files::WriteNew(file, AsBytes("knit")));
    // Without links too, a file that exists must be refused and keep its content.
    EXPECT_FALSE(Files::WriteNew(file, AsBytes("purl")));
    Files::linkFile = linking;
    EXPECT_EQ(Files::ReadText(file), "knit");
    EXPECT_EQ(Files::Below(folder.path), std::vector{file});
}
