#include "engine/store/KeyStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <algorithm>
#include <set>
#include <unordered_map>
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

const char* const kSchema = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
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
        case Kind::Bool:
            return r.number ? "true" : "false";
        case Kind::Int:
            return std::to_string(r.number);
        case Kind::Float:
            return strFormat("%.9g", static_cast<double>(bitsFloat(r.number)));
        default:
            return r.text;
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

// A held lock is waited for no longer than about a frame; the write is
// tried again at the next write, at background and at exit.
constexpr int kBusyMillis = 10;

// Only a file SQLite itself calls damaged is moved aside; any other
// failure (permissions, a full disk, a lock, a strange journal) keeps it.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Opened {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    bool damaged = false;
    std::string error;
};

Opened failed(sqlite3* db, int rc, std::string error = "") {
    Opened o;
    o.rc = rc;
    o.damaged = isDamage(rc);
    o.error = !error.empty() ? std::move(error) : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db) sqlite3_close_v2(db);
    return o;
}

int execSql(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK && error) *error = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return rc;
}

// Opens `name` with `flags`. A store file is data: nothing in its schema
// runs (no trigger fires, no view is read, no function is called from it;
// trusted_schema off, as the pragma would set it).
int openData(const std::string& name, int flags, sqlite3** db) {
    int rc = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
    if (rc != SQLITE_OK) return rc;
    for (int setting : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
        rc = sqlite3_db_config(*db, setting, 0, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Opens `name` with `flags` and checks it from its header to its last page.
Opened openChecked(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    int rc = openData(name, flags, &db);
    if (rc != SQLITE_OK) return failed(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyMillis);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failed(db, rc);
    rc = sqlite3_step(check);
    const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return failed(db, rc);
    if (verdict != "ok") return failed(db, SQLITE_CORRUPT, "integrity check: " + verdict);
    Opened o;
    o.db = db;
    return o;
}

// The store file itself, checked; when it can be written it is switched to
// WAL (a committed write stays whole across a crash) and the table is
// created. A commit reaches the file at once, and survives the process
// being stopped or killed, but is not synced to the disk by itself: a sync
// at every commit held up the game thread for milliseconds at each tap that
// stores something (a locked item, a reward). The WAL is synced at its
// checkpoints and when the store is closed; only a power cut can lose the
// last commits, and never leaves a damaged file.
Opened openStore(const std::string& file) {
    Opened o = openChecked(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!o.db || sqlite3_db_readonly(o.db, "main")) return o;
    std::string error;
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        int rc = execSql(o.db, sql, &error);
        if (rc != SQLITE_OK) return failed(o.db, sqlite3_extended_errcode(o.db), error);
    }
    return o;
}

// Whether commits may be waiting in the file's WAL: reading the main file
// alone would then miss them.
bool walHasContent(const std::string& file) {
    struct stat st {};
    return ::stat((file + "-wal").c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// A copy of a store file and its WAL in a private folder, removed with this
// object. Opened there, SQLite replays the WAL without the original's locks
// or shared-memory file, and nothing of the original is changed.
class PrivateCopy {
public:
    bool make(const std::string& file, std::string& error) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvelle-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            error = std::string("no private folder: ") + std::strerror(errno);
            return false;
        }
        dir_ = pattern;
        copy_ = dir_ + "/copy.sqlite";
        std::error_code ec;
        std::filesystem::copy_file(file, copy_, ec);
        if (!ec && walHasContent(file)) std::filesystem::copy_file(file + "-wal", copy_ + "-wal", ec);
        if (ec) error = "cannot copy it: " + ec.message();
        return !ec;
    }
    ~PrivateCopy() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    const std::string& file() const { return copy_; }

private:
    std::string dir_, copy_;
};

}  // namespace

// Every value lives in memory; the file is where they are kept between
// runs. A value the file has not taken yet stays marked until it has.
struct KeyStore::Impl {
    // Scenes read their lock keys as they are built: hashed, not ordered
    // (entries() sorts).
    std::unordered_map<std::string, Row> values;
    std::set<std::string> unwritten;
    sqlite3* db = nullptr;
    std::string path;
    // The file may take writes: memory started from what it holds (or it
    // did not exist). False when it exists but could not be read; it is
    // then left exactly as it is.
    bool mayWrite = false;
    bool writable = false;  // db is open for writing
    bool warned = false;    // a warning about this store's file is out
    int batchDepth = 0;
    size_t lostAtClose = 0;

    ~Impl() { shut(); }

    // Closes the file after one more try at what it has not taken; returns
    // how many of those values are lost.
    size_t shut() {
        // A batch never committed is left out of the file, as a crash would.
        size_t lost = 0;
        if (batchDepth == 0 && !writeOut(true) && mayWrite) {
            // They were said to be written later: there is no later.
            lost = unwritten.size();
            logError("key store %s: %zu values could not be written before closing and are lost", path.c_str(), lost);
        }
        batchDepth = 0;
        closeDb();
        values.clear();
        unwritten.clear();
        mayWrite = writable = warned = false;
        return lost;
    }

    void closeDb() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        writable = false;
    }

    void warnOnce(const std::string& line) {
        if (warned) return;
        warned = true;
        logWarn("%s", line.c_str());
    }

    // Reads every row of `from` into memory; false if they cannot be read.
    bool load(sqlite3* from, std::string& error) {
        sqlite3_stmt* all = nullptr;
        bool hasTable = false;
        int rc =
            sqlite3_prepare_v2(from, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='kv'", -1, &all, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(all);
            hasTable = rc == SQLITE_ROW;
            if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(all);
        all = nullptr;
        if (rc == SQLITE_OK && hasTable) {
            rc = sqlite3_prepare_v2(from, kAllSql, -1, &all, nullptr);
            if (rc == SQLITE_OK) {
                while ((rc = sqlite3_step(all)) == SQLITE_ROW) values[columnText(all, 0)] = rowAt(all, 1);
                if (rc == SQLITE_DONE) rc = SQLITE_OK;
            }
            sqlite3_finalize(all);
        }
        if (rc != SQLITE_OK) {
            error = sqlite3_errmsg(from);
            values.clear();
        }
        return rc == SQLITE_OK;
    }

    // Moves the damaged file (and its journal) to "<file>.corrupt-N" with
    // the first unused N. Returns the new name, or "" when it could not.
    static std::string setAside(const std::string& file, std::string& error) {
        std::string target;
        for (int n = 1; n < 10000; ++n) {
            target = file + ".corrupt-" + std::to_string(n);
            if (!somethingAt(target) && !somethingAt(target + "-wal")) break;
        }
        if (std::rename(file.c_str(), target.c_str()) != 0) {
            error += std::string("; cannot rename it: ") + std::strerror(errno);
            return "";
        }
        // A stale WAL would be replayed into the fresh store: it goes with the file.
        if (somethingAt(file + "-wal")) std::rename((file + "-wal").c_str(), (target + "-wal").c_str());
        std::remove((file + "-shm").c_str());
        return target;
    }

    // Rows a scan of a damaged file's table still reaches, every one read
    // before the scan meets the damage (the key index is not trusted).
    // SQLite's recovery API (sqlite3_recover) would reach further, but it is
    // an extension the system's libsqlite3 (3.40) does not carry.
    static std::unordered_map<std::string, Row> readableRows(const std::string& file) {
        std::unordered_map<std::string, Row> rows;
        PrivateCopy copy;
        std::string error;
        if (!copy.make(file, error)) return rows;
        sqlite3* from = nullptr;
        if (openData(copy.file(), SQLITE_OPEN_READWRITE, &from) == SQLITE_OK) {
            // A file shorter than its header says is refused otherwise; on
            // this private copy, which is only read, the pages there are read.
            execSql(from, "PRAGMA writable_schema=ON");
            sqlite3_stmt* scan = nullptr;
            if (sqlite3_prepare_v2(from, "SELECT key, type, value FROM kv NOT INDEXED", -1, &scan, nullptr) ==
                SQLITE_OK) {
                while (sqlite3_step(scan) == SQLITE_ROW)
                    if (sqlite3_column_type(scan, 0) != SQLITE_NULL) rows[columnText(scan, 0)] = rowAt(scan, 1);
            }
            sqlite3_finalize(scan);
        }
        sqlite3_close_v2(from);
        return rows;
    }

    // Takes `rows` into memory as values the file does not hold yet.
    void keep(const std::unordered_map<std::string, Row>& rows) {
        for (const auto& [key, row] : rows) {
            values[key] = row;
            unwritten.insert(key);
        }
    }

    bool openFile() {
        const bool existed = somethingAt(path);
        std::unordered_map<std::string, Row> rescued;
        Opened o = openStore(path);
        if (o.damaged && existed) {
            std::string reason = o.error;
            std::string aside = setAside(path, reason);
            if (aside.empty()) {
                mayWrite = false;
                warnOnce(strFormat("key store %s is damaged (%s): values are kept in memory for this run", path.c_str(),
                                   reason.c_str()));
                return false;
            }
            rescued = readableRows(aside);
            warnOnce(strFormat(
                "key store %s was unreadable (%s): kept it as %s and started a fresh store with the %zu values "
                "still readable in it",
                path.c_str(), reason.c_str(), aside.c_str(), rescued.size()));
            o = openStore(path);
            if (!o.db) {
                mayWrite = true;
                keep(rescued);
                return false;
            }
        }
        std::string error = o.error;
        if (o.db && load(o.db, error)) {
            db = o.db;
            mayWrite = true;
            writable = !sqlite3_db_readonly(db, "main");
            keep(rescued);
            if (writable) return writeOut();
            warnOnce(strFormat("key store %s is read-only: changes are kept in memory and written when it can",
                               path.c_str()));
            return false;
        }
        if (o.db) sqlite3_close_v2(o.db);
        if (!existed) {
            // Nothing there to lose: what is set now is written once the file can be made.
            mayWrite = true;
            warnOnce(strFormat("key store %s cannot be created (%s): values are kept in memory and written when it can",
                               path.c_str(), error.c_str()));
            return false;
        }
        // The file is there but cannot be opened for writing: read what it
        // holds (a read-only folder, a full disk, a journal that is no file,
        // a lock held elsewhere).
        std::string readError;
        if (readAround(readError)) {
            mayWrite = true;
            warnOnce(strFormat("key store %s cannot be written (%s): changes are kept in memory and written when it can",
                               path.c_str(), error.c_str()));
            return false;
        }
        mayWrite = false;
        warnOnce(strFormat(
            "key store %s cannot be read (%s; %s): the file is left as it is and values are kept in memory for this run",
            path.c_str(), error.c_str(), readError.c_str()));
        return false;
    }

    // Reads `name` whole into memory; false (memory left empty) when it
    // cannot.
    bool loadFrom(const std::string& name, int flags, std::string& error) {
        Opened o = openChecked(name, flags);
        error = o.error;
        const bool read = o.db && load(o.db, error);
        if (o.db) sqlite3_close_v2(o.db);
        return read;
    }

    // Reads the file without writing to it, WAL included: never the main
    // file alone while its WAL holds commits, or a crash's last commits
    // (possibly every one since the store was made) would read as missing.
    bool readAround(std::string& error) {
        if (loadFrom(path, SQLITE_OPEN_READONLY, error)) return true;
        if (!walHasContent(path))
            return loadFrom("file:" + uriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
        PrivateCopy copy;
        return copy.make(path, error) && loadFrom(copy.file(), SQLITE_OPEN_READWRITE, error);
    }

    static std::string uriPath(const std::string& file) {
        std::string out;
        for (char c : file) {
            if (c == '%' || c == '?' || c == '#')
                out += strFormat("%%%02X", static_cast<unsigned char>(c));
            else
                out += c;
        }
        return out;
    }

    // Writes every value the file does not hold yet, in one transaction:
    // all of them reach it, or none. True when nothing is left unwritten.
    // The `last` try (at close) promises no later one.
    bool writeOut(bool last = false) {
        if (unwritten.empty()) return true;
        if (!mayWrite || path.empty()) return false;
        std::string error;
        if (!writable) {
            closeDb();
            Opened o = openStore(path);
            if (o.db && !sqlite3_db_readonly(o.db, "main")) {
                db = o.db;
                writable = true;
            } else {
                if (o.db) sqlite3_close_v2(o.db);
                error = o.db ? "read-only" : o.error;
            }
        }
        if (writable) {
            if (execSql(db, "BEGIN IMMEDIATE", &error) == SQLITE_OK) {
                sqlite3_stmt* set = nullptr;
                int rc = sqlite3_prepare_v2(db, kSetSql, -1, &set, nullptr);
                for (auto it = unwritten.begin(); rc == SQLITE_OK && it != unwritten.end(); ++it) {
                    const Row& r = values[*it];
                    sqlite3_bind_text(set, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
                    sqlite3_bind_text(set, 2, r.kind == Kind::Count ? "" : kindName(r.kind), -1, SQLITE_STATIC);
                    if (r.kind == Kind::String) {
                        sqlite3_bind_text(set, 3, r.text.data(), static_cast<int>(r.text.size()), SQLITE_STATIC);
                    } else {
                        sqlite3_bind_int64(set, 3, r.number);
                    }
                    rc = sqlite3_step(set);
                    rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
                    sqlite3_reset(set);
                }
                if (rc != SQLITE_OK) error = sqlite3_errmsg(db);
                sqlite3_finalize(set);
                if (rc == SQLITE_OK && execSql(db, "COMMIT", &error) == SQLITE_OK) {
                    if (warned)
                        logInfo("key store %s: the %zu values kept in memory are written", path.c_str(),
                                unwritten.size());
                    unwritten.clear();
                    warned = false;
                    return true;
                }
                execSql(db, "ROLLBACK");
            }
        }
        if (!last)
            warnOnce(strFormat("key store %s: writing failed (%s): values are kept in memory and written again later",
                               path.c_str(), error.c_str()));
        return false;
    }

    const Row* find(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    void put(const std::string& key, Row r) {
        r.found = true;
        values[key] = std::move(r);
        unwritten.insert(key);
        if (batchDepth == 0) writeOut();
    }
};

KeyStore::KeyStore() : impl_(std::make_unique<Impl>()) {}
KeyStore::~KeyStore() = default;

bool KeyStore::open(const std::string& path) {
    close();
    impl_->lostAtClose = 0;
    impl_->path = path;
    return impl_->openFile();
}

bool KeyStore::close() {
    impl_->lostAtClose = impl_->shut();
    return impl_->lostAtClose == 0;
}

int KeyStore::lostAtClose() const { return static_cast<int>(impl_->lostAtClose); }

bool KeyStore::isOpen() const { return impl_->writable && impl_->mayWrite; }

bool KeyStore::contentsKnown() const { return impl_->mayWrite; }

const std::string& KeyStore::path() const { return impl_->path; }

namespace {
Row rowOf(Kind kind, int64_t number, std::string text = "") {
    Row r;
    r.kind = kind;
    r.number = number;
    r.text = std::move(text);
    return r;
}
}  // namespace

bool KeyStore::getBool(const std::string& key, bool fallback) const {
    const Row* r = impl_->find(key);
    return r && isNumeric(*r) ? rowNumber(*r) != 0.0 : fallback;
}

int KeyStore::getInt(const std::string& key, int fallback) const {
    const Row* r = impl_->find(key);
    if (!r || !isNumeric(*r)) return fallback;
    double v = rowNumber(*r);
    if (std::isnan(v)) return fallback;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

float KeyStore::getFloat(const std::string& key, float fallback) const {
    const Row* r = impl_->find(key);
    if (!r || !isNumeric(*r)) return fallback;
    return r->kind == Kind::Float ? bitsFloat(r->number) : static_cast<float>(r->number);
}

std::string KeyStore::getString(const std::string& key, const std::string& fallback) const {
    const Row* r = impl_->find(key);
    return r ? rowText(*r) : fallback;
}

bool KeyStore::has(const std::string& key) const { return impl_->find(key) != nullptr; }

void KeyStore::setBool(const std::string& key, bool v) { impl_->put(key, rowOf(Kind::Bool, v ? 1 : 0)); }

void KeyStore::setInt(const std::string& key, int v) { impl_->put(key, rowOf(Kind::Int, v)); }

void KeyStore::setFloat(const std::string& key, float v) { impl_->put(key, rowOf(Kind::Float, floatBits(v))); }

void KeyStore::setString(const std::string& key, const std::string& v) { impl_->put(key, rowOf(Kind::String, 0, v)); }

bool KeyStore::flush() { return impl_->batchDepth > 0 || impl_->writeOut(); }

bool KeyStore::allWritten() const { return impl_->unwritten.empty(); }

void KeyStore::beginBatch() { ++impl_->batchDepth; }

void KeyStore::commitBatch() {
    Impl& m = *impl_;
    if (m.batchDepth == 0) return;
    if (--m.batchDepth == 0) m.writeOut();
}

std::vector<KeyStore::Entry> KeyStore::entries() const {
    std::vector<Entry> out;
    for (const auto& [key, row] : impl_->values)
        out.push_back({key, row.kind == Kind::Count ? "" : kindName(row.kind), rowText(row)});
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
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
