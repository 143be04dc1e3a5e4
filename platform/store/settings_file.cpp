/*
 * Holds one SQLite connection to the settings file and sorts its result codes into faults the
 * caller can act on. An existing file goes through checkAndRead() twice, first on a read-only
 * connection and then on the one that will write; only after that are the journal mode set, the
 * table created for a new file and the two write statements prepared. write() reuses those
 * statements inside one transaction, so a batch is stored whole or not at all. Short-lived
 * Statement and Connection objects release their handles on leaving scope, while a SettingsFile
 * keeps its own until destroyed.
 */
#include "platform/store/settings_file.h"

#include <sqlite3.h>

#include <limits>
#include <set>
#include <system_error>

namespace eng {

namespace {
#ifdef __EMSCRIPTEN__
// In the browser the file lives in memory and reaches storage as a whole copy after each commit;
// a rollback journal leaves nothing beside the file between commits, and WAL's shared memory is
// not there to be had.
constexpr const char* kJournalMode = "PRAGMA journal_mode=DELETE;";
constexpr const char* kJournalName = "delete";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL;";
constexpr const char* kJournalName = "wal";
#endif
}  // namespace

namespace {

constexpr const char* kCreate =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT);";
// Both value columns are overwritten on a conflict, so a key that changes from number to text
// leaves no old number behind.
constexpr const char* kPut =
    "INSERT INTO settings (key, ival, sval) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval;";
constexpr const char* kDel = "DELETE FROM settings WHERE key = ?1;";
constexpr const char* kSelect = "SELECT key, ival, sval FROM settings;";

// One statement for one pass; finalised on every path.
struct Statement {
    // Must stay declared before rc: members are initialised in order, and the prepare call in rc's
    // initialiser fills s. The other way round, the nullptr would overwrite the prepared
    // statement.
    sqlite3_stmt* s = nullptr;
    int rc;
    Statement(sqlite3* db, const char* sql) : rc(sqlite3_prepare_v2(db, sql, -1, &s, nullptr)) {}
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

struct Connection {
    sqlite3* db = nullptr;
    // A failed open usually still hands back a handle that has to be closed. Statements on the
    // connection are declared after it, so they are finalised first; sqlite3_close refuses while
    // one remains.
    ~Connection() { sqlite3_close(db); }
};

// Keeps a number too large for int at the nearest limit instead of letting it wrap: 3000000000
// reads as 2147483647.
int clampToInt(sqlite3_int64 v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// One row into the values; false for a row that no settings file holds (no key).
bool readRow(sqlite3_stmt* s, StoredValues& values) {
    if (sqlite3_column_type(s, 0) == SQLITE_NULL) return false;
    const unsigned char* key = sqlite3_column_text(s, 0);
    if (!key) return false;
    std::string k(reinterpret_cast<const char*>(key), size_t(sqlite3_column_bytes(s, 0)));
    // The text column decides the kind: if it is set, the number is ignored. A row with both
    // columns NULL becomes the integer 0, which is what SQLite returns for a NULL read as a
    // number.
    if (sqlite3_column_type(s, 2) != SQLITE_NULL) {
        const unsigned char* t = sqlite3_column_text(s, 2);
        values[k] = std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(s, 2)));
    } else {
        values[k] = clampToInt(sqlite3_column_int64(s, 1));
    }
    return true;
}

std::string errorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    // sqlite3_errmsg tells of the connection's latest call, so this has to run before another call
    // replaces the message. It is added only when it says more than the general text for the code.
    if (db && sqlite3_errmsg(db)) {
        std::string detail = sqlite3_errmsg(db);
        if (detail != text) text += ": " + detail;
    }
    return text;
}

// Reads every row of an opened connection; a row without a key marks the file damaged.
FileResult readAll(sqlite3* db, StoredValues& values) {
    Statement st(db, kSelect);
    if (st.rc != SQLITE_OK) return {faultOf(st.rc), "cannot read the settings: " + errorText(db, st.rc)};
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW)
        if (!readRow(st.s, values)) return {FileFault::Damaged, "a stored row has no key"};
    if (rc != SQLITE_DONE) return {faultOf(rc), "cannot read the settings: " + errorText(db, rc)};
    return {};
}

}  // namespace

FileFault faultOf(int code) {
    // The low byte of an extended code is its primary code, so one case covers the whole family:
    // 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return FileFault::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
        case SQLITE_ERROR: return FileFault::Damaged;  // a statement the file's layout refuses
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FileFault::Busy;
        default: return FileFault::Blocked;  // full, read-only, can't open, I/O, permissions, memory
    }
}

SettingsFile::~SettingsFile() {
    // The statements go before the connection, since sqlite3_close fails while any are left.
    // Finalising or closing a null pointer does nothing, so a half-opened object can be destroyed
    // too.
    sqlite3_finalize(put_);
    sqlite3_finalize(del_);
    sqlite3_close(db_);
}

FileResult SettingsFile::fail(int code, const char* what) { return {faultOf(code), std::string(what) + ": " + errorText(db_, code)}; }

FileResult SettingsFile::exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    std::string detail = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    if (rc == SQLITE_OK) return {};
    return {faultOf(rc), detail + " (" + sql + ")"};
}

namespace {

// Checks an opened connection without writing: it passes SQLite's own check, holds the settings
// table and nothing else (or nothing at all: a new file), takes the store's statements, and every
// row has a key. Then reads every value.
FileResult checkAndRead(sqlite3* db, bool& empty, StoredValues& values) {
    auto failed = [&](int rc, const char* what) { return FileResult{faultOf(rc), std::string(what) + ": " + errorText(db, rc)}; };
    {
        Statement check(db, "PRAGMA quick_check;");
        if (check.rc != SQLITE_OK) return failed(check.rc, "cannot read the settings file");
        int rc = sqlite3_step(check.s);
        if (rc != SQLITE_ROW) return failed(rc, "cannot read the settings file");
        // quick_check gives the single row "ok" for a sound file, otherwise rows describing
        // problems, of which the first goes into the message.
        const unsigned char* verdict = sqlite3_column_text(check.s, 0);
        if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok")
            return {FileFault::Damaged, std::string("the settings file fails its check: ") +
                                            (verdict ? reinterpret_cast<const char*>(verdict) : "?")};
    }
    std::set<std::string> columns;
    {
        Statement info(db, "PRAGMA table_info(settings);");
        if (info.rc != SQLITE_OK) return failed(info.rc, "cannot read the settings layout");
        int rc;
        while ((rc = sqlite3_step(info.s)) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(info.s, 1);
            columns.insert(name ? reinterpret_cast<const char*>(name) : "");
        }
        if (rc != SQLITE_DONE) return failed(rc, "cannot read the settings layout");
    }
    // table_info gives no rows for a table that does not exist. Such a file counts as new only if
    // sqlite_master is empty as well; otherwise it belongs to something else.
    empty = columns.empty();
    if (empty) {
        Statement tables(db, "SELECT count(*) FROM sqlite_master;");
        if (tables.rc != SQLITE_OK) return failed(tables.rc, "cannot read the settings layout");
        int rc = sqlite3_step(tables.s);
        if (rc != SQLITE_ROW) return failed(rc, "cannot read the settings layout");
        if (sqlite3_column_int(tables.s, 0) != 0) return {FileFault::Damaged, "the file holds other tables, not settings"};
        values.clear();
        return {};
    }
    if (columns != std::set<std::string>{"key", "ival", "sval"}) return {FileFault::Damaged, "the settings table has other columns"};
    // Preparing compiles the statements without running them. This catches what column names
    // cannot show: without a unique key, the ON CONFLICT(key) clause does not compile.
    for (const char* sql : {kPut, kDel}) {
        Statement st(db, sql);
        if (st.rc != SQLITE_OK) return {FileFault::Damaged, "the settings table refuses writes: " + errorText(db, st.rc)};
    }
    // Rows are gathered in a local map, so a failure halfway through leaves the caller's values as
    // they were.
    StoredValues read;
    if (auto r = readAll(db, read); !r) return r;
    values = std::move(read);
    return {};
}

}  // namespace

FileResult SettingsFile::inspect(const std::filesystem::path& file, StoredValues& values) {
    Connection c;
    int rc = sqlite3_open_v2(file.string().c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return {faultOf(rc), "cannot open the settings file: " + errorText(c.db, rc)};
    bool empty = false;
    return checkAndRead(c.db, empty, values);
}

FileResult SettingsFile::open(const std::filesystem::path& file, std::unique_ptr<SettingsFile>& out, StoredValues& values) {
    std::error_code ec;
    // A file is judged read-only first: opening it for writing would drop a journal that does not
    // belong to it, and a damaged file is kept exactly as it was.
    if (std::filesystem::exists(file, ec)) {
        StoredValues seen;
        // Only damage ends the opening here. A busy or blocked result falls through to the writing
        // open below, whose own result decides.
        if (auto r = inspect(file, seen); r.fault == FileFault::Damaged) return r;
    }
    std::unique_ptr<SettingsFile> f(new SettingsFile());
    int rc = sqlite3_open_v2(file.string().c_str(), &f->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return f->fail(rc, "cannot open the settings file");
    sqlite3_extended_result_codes(f->db_, 1);
    sqlite3_busy_timeout(f->db_, 0);  // a frame never waits for another process's lock
    bool empty = false;
    StoredValues read;
    // Checked again on the connection that stays open, and the values come from this pass; those
    // in seen are dropped.
    if (auto r = checkAndRead(f->db_, empty, read); !r) return r;
    {
        // Has to follow the check, because switching a file to WAL writes to its header.
        Statement wal(f->db_, kJournalMode);
        if (wal.rc != SQLITE_OK) return f->fail(wal.rc, "cannot set up the settings file");
        rc = sqlite3_step(wal.s);
        if (rc != SQLITE_ROW) return f->fail(rc, "cannot set up the settings file");
        const unsigned char* mode = sqlite3_column_text(wal.s, 0);
        if (!mode || std::string(reinterpret_cast<const char*>(mode)) != kJournalName)
            return {FileFault::Blocked, "the settings file cannot take its journal"};
    }
    // In WAL mode, FULL syncs the log at each commit, so a committed batch outlasts a power cut;
    // NORMAL would leave that to a later checkpoint.
    if (auto r = f->exec("PRAGMA synchronous=FULL;"); !r) return r;
    if (empty)
        if (auto r = f->exec(kCreate); !r) return r;
    // Comes after the table is created, since neither statement compiles without it.
    if (auto r = f->prepare(); !r) return r;
    // Both results are handed over only here, so an earlier return leaves out and values unchanged
    // and closes the connection through f.
    values = std::move(read);
    out = std::move(f);
    return {};
}

FileResult SettingsFile::prepare() {
    int rc = sqlite3_prepare_v2(db_, kPut, -1, &put_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "the settings table refuses writes");
    rc = sqlite3_prepare_v2(db_, kDel, -1, &del_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "the settings table refuses writes");
    return {};
}

FileResult SettingsFile::readOnly(const std::filesystem::path& file, StoredValues& values) {
    std::error_code ec;
    // immutable=1 makes SQLite ignore the "-wal" file, and commits still waiting there would be
    // missing from the values. With a "-wal" present the loop therefore tries only the first
    // address.
    const bool hasJournal = std::filesystem::exists(file.string() + "-wal", ec);
    // Read-only first; a folder that cannot hold the shared-memory file still reads whole when no
    // journal is waiting to be applied.
    std::string uris[] = {"file:" + file.string() + "?mode=ro", "file:" + file.string() + "?immutable=1"};
    FileResult last{FileFault::Blocked, "cannot read the settings file"};
    for (int i = 0; i < (hasJournal ? 1 : 2); ++i) {
        Connection c;
        int rc = sqlite3_open_v2(uris[i].c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            last = {faultOf(rc), "cannot read the settings file: " + errorText(c.db, rc)};
            continue;
        }
        bool empty = false;
        last = checkAndRead(c.db, empty, values);
        if (last) return last;
    }
    return last;
}

// Goes straight to the rows without quick_check or the layout check, which a damaged file would
// fail. The result is empty if the file does not open or the SELECT does not compile.
StoredValues SettingsFile::rescue(const std::filesystem::path& file) {
    StoredValues values;
    Connection c;
    if (sqlite3_open_v2(file.string().c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return values;
    Statement st(c.db, kSelect);
    if (st.rc != SQLITE_OK) return values;
    while (sqlite3_step(st.s) == SQLITE_ROW) readRow(st.s, values);  // rows without a key are skipped
    return values;
}

FileResult SettingsFile::write(bool clearAll, const PendingValues& changes) {
    // IMMEDIATE takes the write lock at the start. As the busy timeout is 0, another writer shows
    // up here as Busy, before any change is made.
    if (auto r = exec("BEGIN IMMEDIATE;"); !r) return r;
    FileResult result;
    if (clearAll) result = exec("DELETE FROM settings;");
    for (auto it = changes.begin(); result && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        // An empty optional means the key was removed, and the delete statement has only the key
        // to bind.
        sqlite3_stmt* s = value ? put_ : del_;
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        int rc = sqlite3_bind_text(s, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK && value) {
            if (auto* i = std::get_if<int>(&*value)) {
                rc = sqlite3_bind_int64(s, 2, *i);
                if (rc == SQLITE_OK) rc = sqlite3_bind_null(s, 3);
            } else {
                const auto& text = std::get<std::string>(*value);
                rc = sqlite3_bind_null(s, 2);
                if (rc == SQLITE_OK) rc = sqlite3_bind_text(s, 3, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        // Neither statement returns rows, so SQLITE_DONE is the one good outcome; a failed bind
        // also ends up here, because its code is not DONE. The message is built before the reset
        // below.
        if (rc != SQLITE_DONE) result = fail(rc, "cannot write the settings");
        sqlite3_reset(s);
    }
    if (result) result = exec("COMMIT;");
    // Also covers a failed COMMIT, which can leave the transaction open and make the next BEGIN
    // fail. The rollback's own result is dropped so that the first error is returned.
    if (!result) exec("ROLLBACK;");
    return result;
}

}  // namespace eng
