#include "engine/store/KeyStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/base/TempDir.h"

namespace {

using namespace std::string_literals;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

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
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warn) warnings.push_back(line);
        });
    }
    void TearDown() override { eng::setLogSink(nullptr); }

    // Runs `body` in a child process that ends with _exit(0): no destructor,
    // no close, as if the process were killed right there.
    static void inChild(const std::function<void()>& body) {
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

    TempDir tmp;
    std::string file = tmp / "store.sqlite";
    std::vector<std::string> warnings;
};

TEST_F(KeyStoreTest, ValuesSurviveCloseAndReopen) {
    const float floats[] = {1.17549435e-38f, -0.0f, 1.0f, 0.1f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), fromBits(0x7fc01234u)};
    const std::string texts[] = {"", "plain", "it's \"quoted\"", "'); DROP TABLE kv; --", "nul\0inside"s};
    {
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
    EXPECT_EQ(got, (std::vector<std::vector<std::string>>{
                       {"B", "int", "-3"}, {"a", "bool", "true"}, {"b", "float", "1.5"}, {"c", "string", "x"}}));
}

TEST_F(KeyStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02garbage that is no database\xff"s},
        {"bad pages", "SQLite format 3\0"s + std::string(4080, '\x5a')},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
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

TEST_F(KeyStoreTest, UnopenablePlaceFallsBackToMemory) {
    writeFile(tmp / "plainfile", "x");
    eng::KeyStore s;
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
    eng::resetKeyStore();
    eng::keyStore().setFloat("AdScaleRatio", 1.0f);
    EXPECT_EQ(eng::keyStore().path(), tmp / "data/tarvelle.sqlite");
    eng::resetKeyStore();
    EXPECT_EQ(eng::keyStore().getFloat("AdScaleRatio"), 1.0f) << "reopened from the file";
    eng::resetKeyStore();
    eng::Files::setWritableDir("");
}

}  // namespace
