/*
 * Keeps typed values by text key in one SQLite table and recovers from a damaged file at start.
 * KeyValueStore::Open builds a Connection, which sets up the database, checks it and prepares four
 * statements; damage makes it move the file aside and try once more. Getters and setters then bind
 * their values to those shared statements, step them and leave them reset for the next call. The
 * application hands its store to Install, after which Instance gives it to the rest of the
 * program.
 */
#include "engine/platform/KeyValueStore.h"

#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// How long SQLite keeps retrying when another connection holds a lock, before it reports busy.
constexpr int BusyTimeoutMilliseconds = 2000;
// The value column has no declared type, so SQLite keeps text, integers and floats as they were
// bound, which the getters' type checks rely on. With the write-ahead log, NORMAL syncs at
// checkpoints instead of at each commit: a power cut may lose the latest commits but doesn't
// corrupt the database.
constexpr const char* SetupSql = "PRAGMA journal_mode=WAL;"
                                 "PRAGMA synchronous=NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value);";
constexpr const char* SelectSql = "SELECT value FROM kv WHERE key = ?1";
constexpr const char* UpsertSql =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM kv WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM kv";

// Files that SQLite keeps beside the database; moved aside with a damaged one so that a fresh store doesn't pick up
// their pages.
constexpr std::string_view WriteAheadLogSuffix = "-wal";
constexpr std::string_view RollbackJournalSuffix = "-journal";
constexpr std::string_view SharedMemorySuffix = "-shm";

// The process's store, owned here. Replacing it destroys the earlier one and closes its database,
// so references from Instance must not be kept across Install.
std::unique_ptr<KeyValueStore> installed;

// Resets a statement (and drops its bound values) when the call that used it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    // A select left on its row would hold its read transaction open, and a statement must be reset
    // before it can be bound again.
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

// A null pointer would bind SQL NULL; an empty view must stay an empty text.
const char* TextOf(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view may end before the
    // statement runs. The explicit size lets the view do without a terminating NUL.
    sqlite3_bind_text64(statement, 1, TextOf(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT. Other failures, such as a full disk or a lock, are no
    // damage and must not cost the player the file.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    // Appends to the name itself, where "/" would start a new component: "store.db" becomes
    // "store.db-wal".
    result += std::string(suffix);
    return result;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at a link itself and not its target, so a dangling link also counts as a name in use.
    // A path that can't be examined counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::filesystem::path FirstFreeDamagedName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = WithSuffix(file, ".damaged-" + std::to_string(n));
        // The log's name must be free too, or an older damaged store's log would be overwritten.
        // With ".damaged-1" taken, the result is ".damaged-2".
        if (!Exists(candidate) && !Exists(WithSuffix(candidate, WriteAheadLogSuffix))) {
            return candidate;
        }
    }
}

} // namespace

// Owns the database handle and its prepared statements. The pointers start as null, which SQLite's
// finalize and close accept, so a Connection whose Open failed halfway can still be destroyed.
struct KeyValueStore::Connection {
    sqlite3* database = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Connection() {
        // Statements go first: sqlite3_close refuses to close a database that still has some.
        for (sqlite3_stmt* statement : {select, upsert, remove, removeAll}) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(database);
    }

    /// Opens and checks `file`; on failure returns the SQLite code and fills `message`.
    int Open(const std::filesystem::path& file, std::string& message) {
        // SQLite opens lazily, so a file that is no database usually shows itself at the setup
        // statements and not here.
        int code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(database, 1);
            // Set before the setup SQL, which may itself have to wait for a lock.
            sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
            code = sqlite3_exec(database, SetupSql, nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK) {
            code = QuickCheck(message);
        }
        if (code == SQLITE_OK) {
            code = Prepare();
        }
        if (code != SQLITE_OK && message.empty()) {
            // SQLite may leave no handle when it runs out of memory; the code's general text
            // serves then. A verdict from QuickCheck is kept, since it says more.
            message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
        }
        return code;
    }

    int QuickCheck(std::string& message) {
        sqlite3_stmt* check = nullptr;
        int code = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
        if (code == SQLITE_OK) {
            // A sound database answers with the single row "ok". Another text is the first problem
            // found and becomes both SQLITE_CORRUPT and the message; a step that yields no row
            // passes its own code on.
            code = sqlite3_step(check);
            if (code == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                const std::string verdict = text != nullptr ? text : "";
                code = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
                if (code != SQLITE_OK) {
                    message = verdict;
                }
            }
        }
        sqlite3_finalize(check);
        return code;
    }

    // Must follow the setup SQL, since the statements compile only once the table exists. After a
    // failure, those already prepared are released by the destructor.
    int Prepare() {
        const std::pair<const char*, sqlite3_stmt**> statements[] = {
            {SelectSql, &select}, {UpsertSql, &upsert}, {DeleteSql, &remove}, {DeleteAllSql, &removeAll}};
        for (const auto& [sql, statement] : statements) {
            const int code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            if (code != SQLITE_OK) {
                return code;
            }
        }
        return SQLITE_OK;
    }

    /// Runs a write whose values are bound already; logs and returns false when it fails.
    bool RunWrite(sqlite3_stmt* statement, std::string_view what) {
        // Lives until the return, so the error text is read before the reset, and the bound values
        // are dropped on failure as well.
        const StatementUse use(statement);
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) {
            Log::Error("The key-value store could not {}: {}", what, sqlite3_errmsg(database));
            return false;
        }
        return true;
    }
};

namespace {

// Expects the connection to be closed. The database moves first, and if that fails the exception
// leaves its companion files where they were.
void MoveAside(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path aside = FirstFreeDamagedName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw Error("The key-value store " + file.string() +
                    " is damaged and cannot be moved aside: " + error.message());
    }
    // The companions take the new name's suffixes, so "store.db-wal" becomes
    // "store.db.damaged-1-wal" and SQLite can still match it to its database.
    for (const std::string_view suffix : {WriteAheadLogSuffix, RollbackJournalSuffix}) {
        if (Exists(WithSuffix(file, suffix))) {
            std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), error);
        }
    }
    std::filesystem::remove(WithSuffix(file, SharedMemorySuffix), error); // only an index into the log, rebuilt
    Log::Warning("The key-value store {} was damaged ({}); it was moved to {} and a fresh one was made.", file.string(),
                 reason, aside.string());
}

} // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    auto connection = std::make_unique<Connection>();
    std::string message;
    int code = connection->Open(file, message);
    if (IsDamage(code)) {
        // Closes the damaged file before it is renamed; the message was copied out and survives
        // this.
        connection.reset();
        MoveAside(file, message);
        connection = std::make_unique<Connection>();
        message.clear();
        // There is no third try: damage reported here ends in the exception below, like other
        // failures.
        code = connection->Open(file, message);
    }
    if (code != SQLITE_OK) {
        throw Error("The key-value store " + file.string() + " cannot be opened: " + message);
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(file, std::move(connection)));
}

KeyValueStore& KeyValueStore::Instance() {
    if (!installed) {
        throw InvalidOperationError("The key-value store is not open yet.");
    }
    return *installed;
}

bool KeyValueStore::HasInstance() {
    return installed != nullptr;
}

void KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) {
    installed = std::move(store);
}

KeyValueStore::KeyValueStore(std::filesystem::path file, std::unique_ptr<Connection> connection)
    : _file(std::move(file)), _connection(std::move(connection)) {}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Has(std::string_view key) const {
    sqlite3_stmt* statement = _connection->select;
    const StatementUse use(statement);
    BindKey(statement, key);
    // A row of whatever type counts, so a key can exist and still give a getter its default.
    return sqlite3_step(statement) == SQLITE_ROW;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    sqlite3_stmt* statement = _connection->select;
    const StatementUse use(statement);
    BindKey(statement, key);
    // The type is checked before the value is read because SQLite would otherwise convert: a
    // stored 5 would come back as "5" instead of the default.
    if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_type(statement, 0) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The byte count keeps NULs inside the text. The copy is made before `use` resets the
    // statement, which ends the life of SQLite's buffer.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    sqlite3_stmt* statement = _connection->select;
    const StatementUse use(statement);
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_type(statement, 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
    // SQLite integers have 64 bits; one beyond int is held at the nearest limit, so 5000000000
    // reads as 2147483647.
    return static_cast<int>(
        std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    sqlite3_stmt* statement = _connection->select;
    const StatementUse use(statement);
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_ROW) {
        return defaultValue;
    }
    const int type = sqlite3_column_type(statement, 0);
    // Integers are let through, so a value stored with SetInt as 3 reads as 3.0; text gives the
    // default.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(statement, 0));
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = _connection->upsert;
    // Binding happens outside StatementUse, which relies on the statement being reset by the
    // previous RunWrite; RunWrite then clears these values.
    BindKey(statement, key);
    sqlite3_bind_text64(statement, 2, TextOf(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return _connection->RunWrite(statement, "store the key '" + std::string(key) + "'");
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* statement = _connection->upsert;
    BindKey(statement, key);
    sqlite3_bind_int64(statement, 2, value);
    return _connection->RunWrite(statement, "store the key '" + std::string(key) + "'");
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* statement = _connection->upsert;
    BindKey(statement, key);
    // A double holds each finite float exactly, so the value reads back unchanged.
    sqlite3_bind_double(statement, 2, static_cast<double>(value));
    return _connection->RunWrite(statement, "store the key '" + std::string(key) + "'");
}

bool KeyValueStore::Delete(std::string_view key) {
    sqlite3_stmt* statement = _connection->remove;
    BindKey(statement, key);
    // Deleting an absent key still ends in SQLITE_DONE, hence true.
    return _connection->RunWrite(statement, "delete the key '" + std::string(key) + "'");
}

bool KeyValueStore::DeleteAll() {
    return _connection->RunWrite(_connection->removeAll, "delete every key");
}

bool KeyValueStore::Save() {
    return true;
}

} // namespace engine
