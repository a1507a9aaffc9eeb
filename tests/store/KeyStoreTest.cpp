/*
 * Drives the key store against real SQLite files in a temporary folder and checks what a later
 * open reads back. The fixture collects log lines of level Warn and above, so tests can check how
 * often the store complains as well as what it holds. Faults are made in several ways, such as
 * guard objects that cap file sizes or keep a database lock, file modes, and rewritten bytes of a
 * closed file. The fault tests share one order: seed a file, cause the fault, write through a
 * store, lift the fault, then reopen and compare.
 */
#include "engine/store/KeyStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/harness/TempDir.h"
#include "tests/harness/Unprivileged.h"

namespace {

using namespace std::string_literals;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::Unprivileged;
using testing_support::writeFile;

// Floats are compared by bits because == calls -0 and 0 equal and a NaN different from itself.
// memcpy is the defined way to read the bits; a pointer cast would break aliasing rules.
uint32_t bitsOf(float v) {
    uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
float fromBits(uint32_t b) {
    float v = 0.f;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this and outlives the test unless TearDown() removes it; a later log
        // line would then write to a destroyed vector.
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warn) warnings.push_back(line);
        });
    }
    void TearDown() override { eng::setLogSink(nullptr); }

    // Runs `body` in a child process that ends with _exit(0): no destructor,
    // no close, as if the process were killed right there.
    static void inChild(const std::function<void()>& body) {
        // The child works on a copy of this process's memory, so only the files carry its work
        // back: values and warnings it gathers are not seen here.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            body();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
    }

    // The store file of one case, in a folder of its own.
    std::string caseFile(const std::string& name) const {
        // A separate folder keeps the journal files and the numbered .corrupt copies of one case
        // away from the next.
        const std::string dir = tmp / name;
        std::filesystem::create_directory(dir);
        return dir + "/tarvelle.sqlite";
    }

    // Must stay ahead of file: members are initialised in order of declaration, and file is built
    // from tmp.
    TempDir tmp;
    std::string file = tmp / "store.sqlite";
    std::vector<std::string> warnings;
};

TEST_F(KeyStoreTest, ValuesSurviveCloseAndReopen) {
    const float floats[] = {1.17549435e-38f,
                            -0.0f,
                            1.0f,
                            0.1f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            fromBits(0x7fc01234u)};
    // The s suffix keeps the bytes behind the embedded NUL, which a plain C string would cut off.
    // The quotes and the SQL text must come back unchanged as data.
    const std::string texts[] = {"", "plain", "it's \"quoted\"", "'); DROP TABLE kv; --", "nul\0inside"s};
    {
        // The inner scope closes the store, so the values checked below come from the file and not
        // from this object's memory.
        eng::KeyStore s;
        ASSERT_TRUE(s.open(file));
        EXPECT_TRUE(s.isOpen());
        s.setBool("isFirstLoad", true);
        s.setBool("GajraView_1", false);
        s.setInt("min", std::numeric_limits<int>::min());
        s.setInt("max", std::numeric_limits<int>::max());
        for (size_t i = 0; i < std::size(floats); ++i) s.setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(texts); ++i) s.setString("t" + std::to_string(i), texts[i]);
        s.setInt("retyped", 7);
        s.setString("retyped", "now text");
    }
    eng::KeyStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_TRUE(s.getBool("isFirstLoad"));
    // The default is the opposite of the stored value, so a lost key would be noticed.
    EXPECT_FALSE(s.getBool("GajraView_1", true));
    EXPECT_TRUE(s.has("GajraView_1"));
    EXPECT_EQ(s.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.getInt("max"), std::numeric_limits<int>::max());
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bitsOf(s.getFloat("f" + std::to_string(i))), bitsOf(floats[i])) << "float #" << i;
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(s.getString("t" + std::to_string(i)), texts[i]);
    EXPECT_EQ(s.getString("retyped"), "now text");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(KeyStoreTest, KeysNeverWrittenReadAsDefaults) {
    eng::KeyStore s;
    ASSERT_TRUE(s.open(file));
    s.setBool("MakeupView_1", true);
    EXPECT_FALSE(s.has("MakeupView_2"));
    EXPECT_FALSE(s.getBool("MakeupView_2"));
    EXPECT_EQ(s.getInt("MakeupView_2"), 0);
    EXPECT_EQ(bitsOf(s.getFloat("MakeupView_2")), 0u);
    EXPECT_EQ(s.getString("MakeupView_2"), "");
    EXPECT_EQ(s.getInt("MakeupView_2", 5), 5);
}

TEST_F(KeyStoreTest, EntriesAreSortedByKeyWithReadableValues) {
    eng::KeyStore s;
    ASSERT_TRUE(s.open(file));
    s.setFloat("b", 1.5f);
    s.setString("c", "x");
    s.setBool("a", true);
    s.setInt("B", -3);
    std::vector<std::vector<std::string>> got;
    for (const auto& e : s.entries()) got.push_back({e.key, e.type, e.value});
    // Keys sort by byte value, so the capital B precedes a.
    EXPECT_EQ(got, (std::vector<std::vector<std::string>>{
                       {"B", "int", "-3"}, {"a", "bool", "true"}, {"b", "float", "1.5"}, {"c", "string", "x"}}));
}

TEST_F(KeyStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first has no SQLite header at all. The second starts with the 16-byte header string and
    // is filled to 16 + 4080 = 4096 bytes, so it looks like a database until the rest is read.
    const Case cases[] = {
        {"garbage", "\x01\x02garbage that is no database\xff"s},
        {"bad pages", "SQLite format 3\0"s + std::string(4080, '\x5a')},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        // Both rounds use the same path, so the second overwrites the fresh store of the first,
        // and its copy becomes .corrupt-2.
        writeFile(file, c.bytes);
        warnings.clear();
        eng::KeyStore s;
        EXPECT_TRUE(s.open(file));
        EXPECT_TRUE(s.isOpen());
        EXPECT_TRUE(s.entries().empty());
        s.setInt("after", 3);
        EXPECT_EQ(s.getInt("after"), 3);
        // Each damaged file gets the next unused number, and keeps its bytes.
        const std::string aside = file + ".corrupt-" + std::to_string(n);
        EXPECT_EQ(readFile(aside), c.bytes);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(file), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(aside), std::string::npos) << warnings[0];
    }
}

// The pages a store's table and its key index start at.
std::pair<int, int> rootPages(const std::string& file) {
    // A half left at 0 means that no such row was found: SQLite counts pages from 1, so 0 is never
    // a real root.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::pair<int, int> pages{0, 0};
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, rootpage FROM sqlite_master WHERE tbl_name = 'kv'", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW)
        (std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "table" ? pages.first
                                                                                         : pages.second) =
            sqlite3_column_int(q, 1);
    sqlite3_finalize(q);
    sqlite3_close(db);
    return pages;
}

// A damaged file is set aside, but what can still be read of it is the
// player's: every row a scan of the table reaches goes into the fresh store.
TEST_F(KeyStoreTest, DamagedFileGivesItsReadableRowsToTheFreshStore) {
    // The size of one page in these files; the test asserts below that a store of 64 rows is
    // exactly three pages, 12288 bytes: schema, table, index.
    constexpr size_t kPage = 4096;
    struct Case {
        const char* what;
        std::function<void(std::string& bytes, int indexPage)> damage;
    };
    // Page n starts at byte (n - 1) * 4096, so index page 3 covers 8192 to 12287 and the table
    // before it stays whole. Cutting the file to two pages loses that same index, with the file
    // now shorter than its header says.
    const Case cases[] = {
        {"index page damaged",
         [](std::string& bytes, int indexPage) {
             for (size_t i = 0; i < kPage; ++i) bytes[(indexPage - 1) * kPage + i] = static_cast<char>(i * 37);
         }},
        {"tail cut off, table page whole", [](std::string& bytes, int) { bytes.resize(2 * kPage); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string store = caseFile(c.what);
        auto cells = [](const eng::KeyStore& s) {
            std::vector<std::vector<std::string>> out;
            for (const auto& e : s.entries()) out.push_back({e.key, e.type, e.value});
            return out;
        };
        std::vector<std::vector<std::string>> rows;
        {
            eng::KeyStore s;
            ASSERT_TRUE(s.open(store));
            s.beginBatch();
            for (int i = 0; i < 64; ++i) {
                const std::string key = eng::strFormat("Key_%02d", i);
                switch (i % 4) {
                    case 0: s.setBool(key, i % 8 == 0); break;
                    case 1: s.setInt(key, -i * 1000); break;
                    case 2: s.setFloat(key, 0.1f * static_cast<float>(i)); break;
                    default: s.setString(key, "text " + std::to_string(i));
                }
            }
            s.commitBatch();
            rows = cells(s);
        }
        // Needs the store closed: closing the last connection moves the WAL into the main file,
        // and only then do its pages and size show the whole store. The asserts stop the test if
        // the layout differs, since the damage would then hit other pages.
        const auto [tablePage, indexPage] = rootPages(store);
        ASSERT_EQ(tablePage, 2);
        ASSERT_EQ(indexPage, 3);
        std::string bytes = readFile(store);
        ASSERT_EQ(bytes.size(), 3 * kPage);
        c.damage(bytes, indexPage);
        writeFile(store, bytes);
        warnings.clear();
        {
            eng::KeyStore s;
            EXPECT_TRUE(s.open(store));
            // The recovered rows count as known contents and are already on the fresh file, with
            // nothing waiting in memory.
            EXPECT_TRUE(s.contentsKnown());
            EXPECT_EQ(cells(s), rows);
            EXPECT_TRUE(s.allWritten());
        }
        EXPECT_EQ(readFile(store + ".corrupt-1"), bytes) << "the damaged file is kept as it was";
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(store + ".corrupt-1"), std::string::npos) << warnings[0];
        eng::KeyStore after;
        ASSERT_TRUE(after.open(store));
        EXPECT_EQ(cells(after), rows) << "on the fresh file";
    }
}

// A store file is data, not code: a trigger it carries never runs when the
// game writes.
TEST_F(KeyStoreTest, TriggersInTheFileDoNotRun) {
    // One sets the value of the other rows to 1, which for these keys means locked again; the
    // other deletes them. Both fire on an insert into kv, so a single setBool would set them off.
    const char* const triggers[] = {
        "CREATE TRIGGER relock AFTER INSERT ON kv BEGIN UPDATE kv SET value = 1 WHERE key <> NEW.key; END",
        "CREATE TRIGGER erase BEFORE INSERT ON kv BEGIN DELETE FROM kv WHERE key <> NEW.key; END",
    };
    for (const char* trigger : triggers) {
        SCOPED_TRACE(trigger);
        const std::string store = caseFile(std::to_string(&trigger - triggers));
        {
            eng::KeyStore s;
            ASSERT_TRUE(s.open(store));
            s.setBool("GajraView_1", false);  // unlocked
            s.setBool("GajraView_2", true);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, trigger, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        {
            eng::KeyStore s;
            ASSERT_TRUE(s.open(store));
            s.setBool("isVideoCompleted", true);
            EXPECT_TRUE(s.allWritten());
        }
        eng::KeyStore after;
        ASSERT_TRUE(after.open(store));
        // Default true catches both triggers: a relocked row reads true, and an erased one falls
        // back to true.
        EXPECT_FALSE(after.getBool("GajraView_1", true));
        EXPECT_TRUE(after.getBool("GajraView_2"));
        EXPECT_TRUE(after.getBool("isVideoCompleted"));
        EXPECT_EQ(after.entries().size(), 3u);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(KeyStoreTest, UnopenablePlaceFallsBackToMemory) {
    writeFile(tmp / "plainfile", "x");
    eng::KeyStore s;
    // The path goes through a plain file where a folder is needed, so nothing can be created
    // there. open() reports failure, yet the store keeps working from memory and leaves that file
    // untouched.
    EXPECT_FALSE(s.open(tmp / "plainfile/store.sqlite"));
    EXPECT_FALSE(s.isOpen());
    s.setBool("isVideoCompleted", true);
    EXPECT_TRUE(s.getBool("isVideoCompleted"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("plainfile/store.sqlite"), std::string::npos) << warnings[0];
    EXPECT_EQ(readFile(tmp / "plainfile"), "x");
}

TEST_F(KeyStoreTest, CrashInsideABatchLeavesNothingOfIt) {
    {
        eng::KeyStore s;
        ASSERT_TRUE(s.open(file));
        s.setInt("before", 1);
    }
    inChild([this] {
        eng::KeyStore s;
        s.open(file);
        s.beginBatch();
        // The batch holds both an overwrite and new keys, so undoing it has to restore the old
        // value and drop the added rows.
        s.setInt("before", 2);
        for (int i = 1; i <= 30; ++i) s.setBool(eng::strFormat("MakeupView_%d", i), true);
    });
    eng::KeyStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_EQ(s.getInt("before"), 1);
    EXPECT_FALSE(s.has("MakeupView_1"));
    EXPECT_EQ(s.entries().size(), 1u);
}

TEST_F(KeyStoreTest, CommittedWritesSurviveACrashRightAfter) {
    inChild([this] {
        eng::KeyStore s;
        s.open(file);
        s.setBool("isVideoCompleted", true);
        s.beginBatch();
        s.setInt("a", 1);
        s.setInt("b", 2);
        s.commitBatch();
    });
    eng::KeyStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_TRUE(s.getBool("isVideoCompleted"));
    EXPECT_EQ(s.getInt("a") + s.getInt("b"), 3);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(KeyStoreTest, SharedStoreLivesInTheWritableDir) {
    eng::Files::setWritableDir(tmp / "data");
    // Drops any instance opened earlier, so that the next keyStore() call opens in the new folder.
    eng::resetKeyStore();
    eng::keyStore().setFloat("AdScaleRatio", 1.0f);
    EXPECT_EQ(eng::keyStore().path(), tmp / "data/tarvelle.sqlite");
    eng::resetKeyStore();
    EXPECT_EQ(eng::keyStore().getFloat("AdScaleRatio"), 1.0f) << "reopened from the file";
    // Lets go of the file while the temporary folder still exists, and keeps later tests off this
    // store.
    eng::resetKeyStore();
    eng::Files::setWritableDir("");
}

// Files may grow to `bytes` at most while it lives: writes past that fail
// as on a full disk.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, the write
    // just fails with EFBIG. The limit covers the whole process, not only the store's files.
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &was_);
        rlimit small = was_;
        // Only the soft limit is lowered. An ordinary user may raise it again up to the hard
        // limit, which the destructor needs.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &was_); }

private:
    rlimit was_{};
};

// Another process (here: another connection) holding the write lock.
class HeldLock {
public:
    // BEGIN IMMEDIATE takes the write lock and the open transaction keeps it; in WAL mode others
    // can still read. kv must already exist, so a store has to have been opened on the file
    // before.
    explicit HeldLock(const std::string& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO kv VALUES ('other', 'int', 1)", nullptr, nullptr,
                     nullptr);
    }
    ~HeldLock() {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// Another process holding the store with an exclusive lock: no other
// connection can read it until it lets go.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const std::string& file) {
        sqlite3_open(file.c_str(), &db_);
        // The lock is taken by the first write and kept.
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; INSERT OR REPLACE INTO kv VALUES ('other', 'int', 1)",
                     nullptr, nullptr, nullptr);
    }
    ~ExclusiveHolder() { sqlite3_close(db_); }

private:
    sqlite3* db_ = nullptr;
};

// One case's store file and the fault it holds up while this lives.
struct LiveFault {
    std::string file;
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<HeldLock> lock;
    std::unique_ptr<ExclusiveHolder> holder;
};
using FaultHook = std::function<void(LiveFault&)>;

// Each fault with what must hold after it: the unlock the player earned
// before is still there, the reward that arrives during the fault unlocks
// at once (memory) and is on the file once the fault is gone, the file is
// kept unless SQLite calls it damaged, and one warning says what failed.
TEST_F(KeyStoreTest, EveryStoreFaultKeepsThePlayersUnlocks) {
    struct Live {  // the case's file and the fault it holds up
        std::string file;
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<HeldLock> lock;
    };
    using Hook = std::function<void(Live&)>;
    struct Fault {
        const char* what;
        Hook before;      // makes the fault before the store is opened
        Hook whileOpen;   // or while it is open
        Hook heal;        // takes it away again
        bool readable;    // the earned unlock can be read during the fault
        bool damaged;     // the file is set aside and a fresh store starts
        bool rewardKept;  // the reward reaches the file once healed
    };
    // SQLite gives the journal files the store file's mode: they go with it.
    auto chmodFile = [](mode_t m) {
        return [m](Live& f) {
            for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((f.file + suffix).c_str(), m);
        };
    };
    auto chmodDir = [](mode_t m) {
        // Without write permission on the folder SQLite cannot create its journal files, even
        // though the store file itself is writable.
        return [m](Live& f) { ::chmod(std::filesystem::path(f.file).parent_path().c_str(), m); };
    };
    // 512 bytes is less than one 4096-byte page, so not even one page can be written whole.
    auto limitFiles = [](Live& f) { f.limit = std::make_unique<FileSizeLimit>(512); };
    auto unlimit = [](Live& f) { f.limit.reset(); };
    // The unreadable file is the one row that is neither readable nor damaged: its contents stay
    // unknown, so the file is neither set aside nor written, even after healing. Real corruption
    // has no heal step, because a fresh store has already taken the file's place.
    const std::vector<Fault> faults = {
        {"read-only file", chmodFile(0444), {}, chmodFile(0644), true, false, true},
        {"read-only folder", chmodDir(0555), {}, chmodDir(0777), true, false, true},
        {"unreadable file", chmodFile(0), {}, chmodFile(0644), false, false, false},
        {"disk full at launch", limitFiles, {}, unlimit, true, false, true},
        {"disk full while playing", {}, limitFiles, unlimit, true, false, true},
        {"lock held elsewhere",
         {},
         [](Live& f) { f.lock = std::make_unique<HeldLock>(f.file); },
         [](Live& f) { f.lock.reset(); },
         true,
         false,
         true},
        {"journal is a folder",
         [](Live& f) { std::filesystem::create_directory(f.file + "-wal"); },
         {},
         [](Live& f) { std::filesystem::remove(f.file + "-wal"); },
         true,
         false,
         true},
        {"real corruption",
         [](Live& f) {
             // The first 100 bytes are SQLite's file header. Keeping them leaves a file that still
             // announces itself as a database while its content is ruined.
             std::string bytes = readFile(f.file);
             for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
             writeFile(f.file, bytes);
         },
         {},
         {},
         false,
         true,
         true},
    };

    int n = 0;
    for (const Fault& c : faults) {
        SCOPED_TRACE(c.what);
        Live f;
        ::chmod(tmp.path().c_str(), 0777);
        // File modes do not hold back root, so the chmod rows mean something only for an ordinary
        // user. Declared ahead of the stores, it outlives them in each round.
        Unprivileged user;
        const std::string dir = tmp / std::to_string(++n);
        std::filesystem::create_directory(dir);
        f.file = dir + "/tarvelle.sqlite";
        {
            eng::KeyStore earlier;
            ASSERT_TRUE(earlier.open(f.file));
            earlier.setBool("GajraView_2", false);  // earned in an earlier run
            earlier.setBool("GajraView_3", true);
        }
        warnings.clear();
        if (c.before) c.before(f);
        {
            eng::KeyStore s;
            s.open(f.file);
            if (c.whileOpen) c.whileOpen(f);
            if (c.readable) {
                EXPECT_FALSE(s.getBool("GajraView_2", true));
                EXPECT_TRUE(s.getBool("GajraView_3"));
            }
            s.setBool("GajraView_3", false);  // the reward arrives
            s.setBool("isVideoCompleted", true);
            EXPECT_FALSE(s.getBool("GajraView_3", true)) << "the game shows what memory holds";
            EXPECT_EQ(std::filesystem::exists(f.file + ".corrupt-1"), c.damaged);
            EXPECT_TRUE(std::filesystem::exists(f.file));
            // One warning per fault, however many writes it affects; the check at the end shows
            // that healing and reopening add none.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(f.file), std::string::npos) << warnings[0];
            if (c.heal) c.heal(f);
            EXPECT_EQ(s.flush(), c.rewardKept) << "written again once the disk takes it";
        }
        eng::KeyStore after;
        EXPECT_TRUE(after.open(f.file));
        // Corruption overwrote the table itself, so the earlier unlock cannot be asked for there.
        if (!c.damaged) {
            EXPECT_FALSE(after.getBool("GajraView_2", true)) << "the earned unlock";
        }
        // false is unlocked. Where the reward could not reach the file, the earlier run's true is
        // still there.
        EXPECT_EQ(after.getBool("GajraView_3"), !c.rewardKept);
        EXPECT_EQ(after.getBool("isVideoCompleted"), c.rewardKept);
        EXPECT_EQ(warnings.size(), 1u);
    }
}

// A launch killed right after the player's unlocks leaves them only in the
// WAL. A store that cannot then be opened properly still reads them (the
// game must not take itself for a first launch), and they stay on the file.
TEST_F(KeyStoreTest, UnopenableStoreIsReadWithItsWal) {
    struct Fault {
        const char* what;
        FaultHook make, heal;
    };
    const Fault faults[] = {
        {"held exclusively elsewhere", [](LiveFault& f) { f.holder = std::make_unique<ExclusiveHolder>(f.file); },
         [](LiveFault& f) { f.holder.reset(); }},
        {"shared memory file is a FIFO",
         [](LiveFault& f) {
             // The ended child leaves its own -shm behind, and mkfifo fails on a name already in
             // use.
             std::filesystem::remove(f.file + "-shm");
             ::mkfifo((f.file + "-shm").c_str(), 0644);
         },
         [](LiveFault& f) { std::filesystem::remove(f.file + "-shm"); }},
    };
    for (const Fault& c : faults) {
        SCOPED_TRACE(c.what);
        LiveFault f;
        f.file = caseFile(c.what);
        // The child ends inside the lambda because returning from it would destroy s, and closing
        // the store would empty the WAL that this test needs.
        inChild([&f] {
            eng::KeyStore s;
            s.open(f.file);
            s.beginBatch();
            for (int i = 1; i <= 30; ++i) s.setBool(eng::strFormat("MakeupView_%d", i), true);
            s.setBool("isFirstLoad", true);
            s.commitBatch();
            // The batch set all thirty to true and these single writes turn 1 to 9 to false, which
            // is where i > 9 below comes from.
            for (int i = 1; i <= 9; ++i) s.setBool(eng::strFormat("MakeupView_%d", i), false);
            ::_exit(0);  // killed with the store open
        });
        ASSERT_GT(std::filesystem::file_size(f.file + "-wal"), 0u) << "the store's data is in its WAL";
        warnings.clear();
        c.make(f);
        {
            eng::KeyStore s;
            // open() reports failure while contentsKnown() is true: the values could be read, but
            // the file is not open for writing until the fault is gone.
            EXPECT_FALSE(s.open(f.file));
            EXPECT_TRUE(s.contentsKnown());
            EXPECT_TRUE(s.getBool("isFirstLoad")) << "no first launch";
            for (int i = 1; i <= 30; ++i)
                EXPECT_EQ(s.getBool(eng::strFormat("MakeupView_%d", i)), i > 9) << "MakeupView_" << i;
            s.setBool("isVideoCompleted", true);
            EXPECT_EQ(warnings.size(), 1u);
            c.heal(f);
            // Retries the file on this same object, so isVideoCompleted, held in memory until now,
            // gets written without a new open().
            EXPECT_TRUE(s.flush());
        }
        eng::KeyStore after;
        ASSERT_TRUE(after.open(f.file));
        EXPECT_TRUE(after.getBool("isFirstLoad"));
        EXPECT_TRUE(after.getBool("isVideoCompleted"));
        for (int i = 1; i <= 30; ++i)
            EXPECT_EQ(after.getBool(eng::strFormat("MakeupView_%d", i)), i > 9) << "MakeupView_" << i;
    }
}

TEST_F(KeyStoreTest, ValuesThatCouldNotBeWrittenAreWrittenAtClose) {
    {
        eng::KeyStore s;
        ASSERT_TRUE(s.open(file));
        s.setInt("seeded", 1);
    }
    {
        eng::KeyStore s;
        ASSERT_TRUE(s.open(file));
        {
            // The lock ends before s does, so the close in the destructor can still write the 31
            // waiting values.
            HeldLock lock(file);
            s.beginBatch();
            for (int i = 1; i <= 30; ++i) s.setBool(eng::strFormat("MakeupView_%d", i), true);
            s.setBool("isFirstLoad", true);
            s.commitBatch();
            EXPECT_FALSE(s.allWritten());
            EXPECT_TRUE(s.getBool("MakeupView_30"));
        }
    }
    eng::KeyStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_TRUE(s.getBool("isFirstLoad"));
    EXPECT_TRUE(s.getBool("MakeupView_30"));
    // The lock holder's row survives, so the late write adds to the file instead of replacing it.
    EXPECT_EQ(s.getInt("other"), 1);
    EXPECT_EQ(warnings.size(), 1u);
}

// A fault that lasts until the game exits: what could not be written is
// lost, and the store says so (one error line naming it and the count) and
// reports it, so the runner can end with a failure.
TEST_F(KeyStoreTest, ValuesStillUnwrittenAtCloseAreReportedLost) {
    struct Fault {
        const char* what;
        FaultHook before, whileOpen;
    };
    const Fault faults[] = {
        {"disk full until exit", {}, [](LiveFault& f) { f.limit = std::make_unique<FileSizeLimit>(512); }},
        {"lock held until exit", {}, [](LiveFault& f) { f.lock = std::make_unique<HeldLock>(f.file); }},
        {"journal is a folder", [](LiveFault& f) { std::filesystem::create_directory(f.file + "-wal"); }, {}},
        {"shared memory file is a FIFO", [](LiveFault& f) { ::mkfifo((f.file + "-shm").c_str(), 0644); }, {}},
    };
    for (const Fault& c : faults) {
        SCOPED_TRACE(c.what);
        LiveFault f;
        f.file = caseFile(c.what);
        {
            eng::KeyStore earlier;
            ASSERT_TRUE(earlier.open(f.file));
            earlier.setBool("GajraView_2", false);
        }
        warnings.clear();
        if (c.before) c.before(f);
        eng::KeyStore s;
        s.open(f.file);
        if (c.whileOpen) c.whileOpen(f);
        s.setBool("GajraView_3", false);
        s.setBool("isVideoCompleted", true);
        // Closed by hand while the fault is still there: the result and the count must be read
        // from the object, and the two lost values are the two setBool calls above.
        EXPECT_FALSE(s.close());
        EXPECT_EQ(s.lostAtClose(), 2);
        EXPECT_EQ(warnings.size(), 2u) << "the fault, then the loss";
        const std::string lost = warnings.size() == 2 ? warnings[1] : "";
        EXPECT_NE(lost.find(f.file), std::string::npos) << lost;
        EXPECT_NE(lost.find("2 values"), std::string::npos) << lost;
        // Lifts whichever fault this row made; resetting an empty pointer and removing a missing
        // file do nothing.
        f.limit.reset();
        f.lock.reset();
        std::filesystem::remove(f.file + "-wal");
        std::filesystem::remove(f.file + "-shm");
        EXPECT_TRUE(s.open(f.file));
        EXPECT_EQ(s.lostAtClose(), 0);
        EXPECT_FALSE(s.getBool("GajraView_2", true)) << "the file is as it was";
        EXPECT_TRUE(s.close());
        EXPECT_EQ(warnings.size(), 2u);
    }
}

}  // namespace
