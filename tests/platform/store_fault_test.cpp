// Stored settings under faults of the file itself and of other processes: nothing a player stored is
// lost, a file is only set aside when it is not a settings database, and a lock never blocks a write
// for good.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/instance_lock.h"
#include "platform/store/store.h"

namespace {

namespace fs = std::filesystem;

// Puts settings files into bad or locked states, opens eng::Store on them, and checks both what
// the store reports and what a later open reads back. The files are crafted with raw SQLite or
// plain bytes, so the starting state does not depend on the store under test. ForeignLock plays
// the other program, holding a transaction open on a connection of its own. Where a store sits in
// an inner block, the block's end matters: closing the store commits what is pending and lets go
// of the file before the next step looks at it.
fs::path freshDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("pirouelle-store-fault-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A failed open leaves this helper alone, since ASSERT returns from the function it stands in; the
// calling test carries on. A failing statement is reported with its SQL, which tells the crafted
// cases apart.
void sql(const fs::path& file, const std::string& text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << " in " << text;
    // SQLite allocated the message, so it goes back through SQLite's own free; after a success err
    // is still null, which sqlite3_free accepts.
    sqlite3_free(err);
    sqlite3_close(db);
}

// Reads in binary so that a comparison sees the bytes unchanged. A file that cannot be opened
// reads as an empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A connection of another process's kind holding the file's write lock (and, exclusive, every lock).
struct ForeignLock {
    sqlite3* db = nullptr;
    ForeignLock(const fs::path& file, bool exclusive) {
        sqlite3_open(file.string().c_str(), &db);
        if (exclusive) sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO settings VALUES ('Other', 1, NULL);", nullptr, nullptr, nullptr);
    }
    // May run twice: db is null after the first call, so the second skips the COMMIT, and closing
    // a null connection does nothing. The destructor relies on this when a test has released the
    // lock itself.
    void release() {
        if (db) sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    ~ForeignLock() { release(); }
};

TEST(StoreFaults, OnlyAFileThatIsNoSettingsDatabaseIsSetAsideAndWhatIsReadableIsKept) {
    // SQLite lets a TEXT PRIMARY KEY hold NULL, which is how one case gets a row without a key.
    // When sql() closes the last connection the journal is folded into the main file, so bytesOf()
    // sees the whole content.
    const char* kTable = "PRAGMA journal_mode=WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, ival INTEGER, sval TEXT);";
    struct Case {
        const char* name;
        std::string setup;  // SQL, or the file's bytes when it starts with '!'
        std::map<std::string, eng::StoredValue> kept;
    } cases[] = {
        {"not a database", "!SQLite format 2 but not really, just text", {}},
        {"other columns", "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('Coin', '5');", {}},
        {"a row without a key", std::string(kTable) + "INSERT INTO settings VALUES (NULL, 7, NULL), ('Coin', 500, NULL), "
                                                      "('Lang', NULL, 'fr');",
         {{"Coin", 500}, {"Lang", std::string("fr")}}},
        {"keys not unique", "CREATE TABLE settings (key TEXT, ival INTEGER, sval TEXT); "
                            "INSERT INTO settings VALUES ('Level', 3, NULL);",
         {{"Level", 3}}},
        {"another program's tables", "CREATE TABLE photos (id INTEGER);", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = freshDir("crafted");
        const auto file = dir / "settings.db";
        // The '!' is a marker and is cut off before writing. The temporary stream closes at the
        // end of the statement, so the bytes are on disk when they are read back.
        if (c.setup[0] == '!') std::ofstream(file, std::ios::binary) << c.setup.substr(1);
        else sql(file, c.setup);
        const std::string before = bytesOf(file);
        {
            eng::Store s(file);
            EXPECT_EQ(s.all(), c.kept);
            EXPECT_EQ(s.setAside(), dir / "settings.db.damaged");
            EXPECT_TRUE(s.saving()) << s.fault();
            s.setInt("Crystall", 6);
            EXPECT_TRUE(s.commit());
        }
        EXPECT_TRUE(bytesOf(dir / "settings.db.damaged") == before) << "the damaged file is kept as it was";
        // A second open proves the replacement is a proper database: it holds the kept values plus
        // Crystall (two kept values make three) and is not set aside again.
        eng::Store again(file);
        EXPECT_EQ(again.getInt("Crystall"), 6);
        EXPECT_EQ(again.all().size(), c.kept.size() + 1);
        EXPECT_TRUE(again.setAside().empty());
    }
}

TEST(StoreFaults, AFileSetAsideTwiceKeepsBothWithTheirJournals) {
    const auto dir = freshDir("twice");
    const auto file = dir / "settings.db";
    // The store made in the first round commits and closes at the end of the loop body; the second
    // round then overwrites that good file with new damage, so the name ".damaged" is already
    // taken.
    for (const char* content : {"first damaged file", "second damaged file"}) {
        std::ofstream(file, std::ios::binary) << content;
        std::ofstream(file.string() + "-wal", std::ios::binary) << content << " journal";
        eng::Store s(file);
        s.setInt("Coin", 1);
    }
    EXPECT_EQ(bytesOf(dir / "settings.db.damaged"), "first damaged file");
    EXPECT_EQ(bytesOf(dir / "settings.db.damaged-wal"), "first damaged file journal");
    EXPECT_EQ(bytesOf(dir / "settings.db.damaged-2"), "second damaged file");
    EXPECT_EQ(bytesOf(dir / "settings.db.damaged-2-wal"), "second damaged file journal");
    EXPECT_EQ(eng::Store(file).getInt("Coin"), 1) << "the fresh file took no journal of a damaged one";
}

TEST(StoreFaults, ALockHeldByAnotherProgramKeepsTheWritesInMemoryUntilItClears) {
    const auto file = freshDir("lock") / "settings.db";
    {
        eng::Store s(file);
        s.setInt("Coin", 100);
        ASSERT_TRUE(s.commit());
    }
    // Opened before the lock is taken, so the store has read the file and just its writes are held
    // up.
    eng::Store s(file);
    ForeignLock other(file, false);
    s.setInt("Coin", 250);
    s.setString("Lang", "pt");
    EXPECT_FALSE(s.commit());
    EXPECT_FALSE(s.saving());
    EXPECT_NE(s.fault().find("lock"), std::string::npos) << s.fault();
    EXPECT_EQ(s.getInt("Coin"), 250) << "the game goes on with its own values";
    // The lock is still held, so these commits give false whether they try the file or wait their
    // turn.
    for (int i = 0; i < eng::Store::kRetryEvery; ++i) EXPECT_FALSE(s.commit()) << "tries are spaced out";
    other.release();
    s.setInt("Crystall", 9);
    // Up to kRetryEvery + 1 commits are allowed for the store to notice the lock is gone; the loop
    // stops as soon as it saves again.
    for (int i = 0; i <= eng::Store::kRetryEvery && !s.saving(); ++i) s.commit();
    EXPECT_TRUE(s.saving());
    EXPECT_TRUE(s.unsavedKeys().empty());
    eng::Store reread(file);
    EXPECT_EQ(reread.getInt("Coin"), 250);
    EXPECT_EQ(reread.getString("Lang"), "pt");
    EXPECT_EQ(reread.getInt("Crystall"), 9);
    EXPECT_EQ(reread.getInt("Other"), 1) << "the other program's write stays";
}

TEST(StoreFaults, AFileLockedWhileTheGameStartsIsNeitherSetAsideNorReplaced) {
    const auto dir = freshDir("locked-start");
    const auto file = dir / "settings.db";
    {
        eng::Store s(file);
        s.setInt("Coin", 777);
    }
    {
        // Here the lock comes first and shuts out readers, so the store starts without knowing of
        // the stored 777.
        ForeignLock other(file, true);
        eng::Store s(file);
        EXPECT_FALSE(s.saving());
        EXPECT_TRUE(s.setAside().empty());
        s.setInt("Coin", 120);  // what a first start would write
        EXPECT_FALSE(s.flush(0.1));
        other.release();
        s.commit();
    }
    EXPECT_FALSE(fs::exists(dir / "settings.db.damaged"));
    // The stored value wins over the 120 that was set while the file could not be read.
    EXPECT_EQ(eng::Store(file).getInt("Coin"), 777);
}

TEST(StoreFaults, ASecondCopyOnTheSameFolderFindsTheLockTaken) {
    const auto dir = freshDir("instance");
    eng::InstanceLock first(dir);
    EXPECT_EQ(first.state(), eng::InstanceLock::State::Held);
    // Both locks live in one process, so the folder must count as taken even for a second object
    // here, while another folder stays free.
    eng::InstanceLock second(dir);
    EXPECT_EQ(second.state(), eng::InstanceLock::State::TakenByOther);
    eng::InstanceLock elsewhere(freshDir("instance-other"));
    EXPECT_EQ(elsewhere.state(), eng::InstanceLock::State::Held);
}

}  // namespace
