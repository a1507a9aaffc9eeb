#include "engine/store/KeyStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

enum class Kind { Bool, Int, Float, String, Count };

// Names in the type column, by Kind.
const char* const kKindNames[] = {"bool", "int", "float", "string"};

const char* kindName(Kind k) { return kKindNames[static_cast<int>(k)]; }

Kind kindOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(Kind::Count); ++i)
        if (name == kKindNames[i]) return static_cast<Kind>(i);
    return Kind::Count;
}

// Floats are kept as their 32-bit pattern so that every value, the
// smallest normal and NaN payloads included, reads back bit for bit.
int64_t floatBits(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return static_cast<int64_t>(bits);
}
float bitsFloat(int64_t stored) {
    uint32_t bits = static_cast<uint32_t>(stored);
    float v = 0.f;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
const char* const kGetSql = "SELECT type, value FROM kv WHERE key = ?1";
const char* const kSetSql = "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)";
const char* const kAllSql = "SELECT key, type, value FROM kv ORDER BY key";

// One stored row, as read back.
struct Row {
    bool found = false;
    Kind kind = Kind::Count;
    int64_t number = 0;  // bool, int, float bits
    std::string text;    // string
};

double rowNumber(const Row& r) {
    return r.kind == Kind::Float ? static_cast<double>(bitsFloat(r.number)) : static_cast<double>(r.number);
}

bool isNumeric(const Row& r) { return r.found && r.kind != Kind::String && r.kind != Kind::Count; }

std::string rowText(const Row& r) {
    switch (r.kind) {
        case Kind::Bool: return r.number ? "true" : "false";
        case Kind::Int: return std::to_string(r.number);
        case Kind::Float: return strFormat("%.9g", static_cast<double>(bitsFloat(r.number)));
        default: return r.text;
    }
}

std::string columnText(sqlite3_stmt* s, int col) {
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s, col)))
             : std::string();
}

// The row whose type is in column `col` and value in `col` + 1.
Row rowAt(sqlite3_stmt* s, int col) {
    Row r;
    r.found = true;
    r.kind = kindOf(columnText(s, col));
    r.number = sqlite3_column_int64(s, col + 1);
    if (r.kind == Kind::String) r.text = columnText(s, col + 1);
    return r;
}

bool somethingAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Why an open attempt failed; only a damaged file is moved aside.
enum class OpenResult { Ok, Damaged, Busy, Failed };

}  // namespace

struct KeyStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* all = nullptr;
    std::string path;
    bool onFile = false;
    int batchDepth = 0;
    std::string lastError;

    ~Impl() { shut(); }

    void shut() {
        if (db && batchDepth > 0) exec("ROLLBACK");
        batchDepth = 0;
        for (sqlite3_stmt** s : {&get, &set, &all}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        onFile = false;
    }

    bool exec(const char* sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) lastError = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        return rc == SQLITE_OK;
    }

    static OpenResult classify(int rc) {
        switch (rc & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED: return OpenResult::Busy;
            case SQLITE_NOTADB:
            case SQLITE_CORRUPT:
            case SQLITE_CANTOPEN:
            case SQLITE_IOERR:
            case SQLITE_ERROR: return OpenResult::Damaged;
            default: return OpenResult::Failed;
        }
    }

    OpenResult fail(int rc) {
        lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        OpenResult r = classify(rc);
        shut();
        return r;
    }

    // Opens `file` and checks it from its header to its last page.
    OpenResult tryOpen(const std::string& file) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        const bool memory = file == ":memory:";
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check);
        std::string verdict =
            rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return fail(rc);
        if (verdict != "ok") {
            shut();
            lastError = "integrity check: " + verdict;
            return OpenResult::Damaged;
        }
        if (!memory) {
            // WAL keeps a committed write whole across a crash; FULL syncs every commit.
            if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return fail(sqlite3_errcode(db));
        }
        if (!exec(kSchema)) return fail(sqlite3_errcode(db));
        using Prepared = std::pair<sqlite3_stmt**, const char*>;
        for (auto [stmt, sql] : {Prepared{&get, kGetSql}, Prepared{&set, kSetSql}, Prepared{&all, kAllSql}}) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return fail(rc);
        }
        onFile = !memory;
        return OpenResult::Ok;
    }

    // Moves the damaged file (and its journal) to "<file>.corrupt-N" with
    // the first unused N. Returns the new name, or "" when it could not.
    std::string setAside(const std::string& file) {
        std::string target;
        for (int n = 1; n < 10000; ++n) {
            target = file + ".corrupt-" + std::to_string(n);
            if (!somethingAt(target) && !somethingAt(target + "-wal")) break;
        }
        if (std::rename(file.c_str(), target.c_str()) != 0) {
            lastError += std::string("; cannot rename it: ") + std::strerror(errno);
            return "";
        }
        // A stale WAL would be replayed into the fresh store: it goes with the file.
        if (somethingAt(file + "-wal")) std::rename((file + "-wal").c_str(), (target + "-wal").c_str());
        std::remove((file + "-shm").c_str());
        return target;
    }

    Row read(const std::string& key) const {
        Row r;
        if (!get) return r;
        sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(get) == SQLITE_ROW) r = rowAt(get, 0);
        sqlite3_reset(get);
        sqlite3_clear_bindings(get);
        return r;
    }

    // Binds key and type; the caller binds the value as parameter 3.
    template <typename BindValue>
    void write(const std::string& key, Kind kind, BindValue bindValue) {
        if (!set) {
            logWarn("key store is closed: \"%s\" was not stored", key.c_str());
            return;
        }
        sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(set, 2, kindName(kind), -1, SQLITE_STATIC);
        bindValue(set);
        int rc = sqlite3_step(set);
        if (rc != SQLITE_DONE)
            logWarn("key store %s: writing \"%s\" failed: %s", path.c_str(), key.c_str(), sqlite3_errmsg(db));
        sqlite3_reset(set);
        sqlite3_clear_bindings(set);
    }
};

KeyStore::KeyStore() : impl_(std::make_unique<Impl>()) {}
KeyStore::~KeyStore() = default;

bool KeyStore::open(const std::string& path) {
    close();
    Impl& m = *impl_;
    m.path = path;
    OpenResult r = m.tryOpen(path);
    if (r == OpenResult::Damaged && somethingAt(path)) {
        std::string reason = m.lastError;
        std::string aside = m.setAside(path);
        if (!aside.empty()) {
            logWarn("key store %s was unreadable (%s): kept it as %s and started a fresh store", path.c_str(),
                    reason.c_str(), aside.c_str());
            r = m.tryOpen(path);
        }
    }
    if (r == OpenResult::Ok) return true;
    logWarn("key store %s cannot be opened (%s): values are kept in memory for this run", path.c_str(),
            m.lastError.c_str());
    m.tryOpen(":memory:");
    return false;
}

void KeyStore::close() { impl_->shut(); }

bool KeyStore::isOpen() const { return impl_->onFile; }

const std::string& KeyStore::path() const { return impl_->path; }

bool KeyStore::getBool(const std::string& key, bool fallback) const {
    Row r = impl_->read(key);
    return isNumeric(r) ? rowNumber(r) != 0.0 : fallback;
}

int KeyStore::getInt(const std::string& key, int fallback) const {
    Row r = impl_->read(key);
    if (!isNumeric(r)) return fallback;
    double v = rowNumber(r);
    if (std::isnan(v)) return fallback;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

float KeyStore::getFloat(const std::string& key, float fallback) const {
    Row r = impl_->read(key);
    if (!isNumeric(r)) return fallback;
    return r.kind == Kind::Float ? bitsFloat(r.number) : static_cast<float>(r.number);
}

std::string KeyStore::getString(const std::string& key, const std::string& fallback) const {
    Row r = impl_->read(key);
    return r.found ? rowText(r) : fallback;
}

bool KeyStore::has(const std::string& key) const { return impl_->read(key).found; }

void KeyStore::setBool(const std::string& key, bool v) {
    impl_->write(key, Kind::Bool, [v](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, v ? 1 : 0); });
}

void KeyStore::setInt(const std::string& key, int v) {
    impl_->write(key, Kind::Int, [v](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, v); });
}

void KeyStore::setFloat(const std::string& key, float v) {
    impl_->write(key, Kind::Float, [v](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, floatBits(v)); });
}

void KeyStore::setString(const std::string& key, const std::string& v) {
    impl_->write(key, Kind::String, [&v](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    });
}

// Every write outside a batch is already its own synced commit.
void KeyStore::flush() {}

void KeyStore::beginBatch() {
    Impl& m = *impl_;
    if (!m.db) return;
    if (m.batchDepth == 0 && !m.exec("BEGIN IMMEDIATE")) {
        logWarn("key store %s: cannot start a batch: %s", m.path.c_str(), m.lastError.c_str());
        return;
    }
    ++m.batchDepth;
}

void KeyStore::commitBatch() {
    Impl& m = *impl_;
    if (!m.db || m.batchDepth == 0) return;
    if (--m.batchDepth > 0) return;
    if (!m.exec("COMMIT")) {
        logWarn("key store %s: batch not stored: %s", m.path.c_str(), m.lastError.c_str());
        m.exec("ROLLBACK");
    }
}

std::vector<KeyStore::Entry> KeyStore::entries() const {
    std::vector<Entry> out;
    sqlite3_stmt* all = impl_->all;
    if (!all) return out;
    while (sqlite3_step(all) == SQLITE_ROW)
        out.push_back({columnText(all, 0), columnText(all, 1), rowText(rowAt(all, 1))});
    sqlite3_reset(all);
    return out;
}

namespace {
std::unique_ptr<KeyStore>& sharedStore() {
    static std::unique_ptr<KeyStore> store;
    return store;
}
}  // namespace

KeyStore& keyStore() {
    std::unique_ptr<KeyStore>& s = sharedStore();
    if (!s) {
        s = std::make_unique<KeyStore>();
        s->open(Files::writableDir() + "tarvelle.sqlite");
    }
    return *s;
}

void resetKeyStore() { sharedStore().reset(); }

}  // namespace eng
