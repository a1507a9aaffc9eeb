#include "engine/base/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "tests/base/TempDir.h"

namespace {

using testing_support::TempDir;
using testing_support::writeFile;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(tmp / "first");
        std::filesystem::create_directories(tmp / "second/sub");
        writeFile(tmp / "first/shared.png", "first");
        writeFile(tmp / "second/shared.png", "second");
        writeFile(tmp / "second/sub/only.png", "only");
        writeFile(tmp / "secret.txt", "outside the roots");
        eng::Files::setSearchPaths({tmp / "first", tmp / "second/"});
    }
    void TearDown() override {
        eng::Files::setSearchPaths({});
        eng::Files::setWritableDir("");
    }
    TempDir tmp;
};

TEST_F(FilesTest, ResolveTakesTheFirstRootThatHasTheName) {
    EXPECT_EQ(eng::Files::resolve("shared.png"), tmp / "first/shared.png");
    EXPECT_EQ(eng::Files::resolve("sub/only.png"), tmp / "second/sub/only.png");
    EXPECT_EQ(eng::Files::resolve("missing.png"), "");
    EXPECT_EQ(eng::Files::resolve(""), "");
    EXPECT_EQ(eng::Files::resolve("sub"), "") << "a directory is not an asset";
}

TEST_F(FilesTest, NamesThatLeaveTheRootAreNeverJoinedUnderIt) {
    // tmp/first/../secret.txt exists, but the name must not reach it through a root.
    EXPECT_EQ(eng::Files::resolve("../secret.txt"), "");
    EXPECT_EQ(eng::Files::resolve("sub/../../secret.txt"), "");
    // An absolute name is taken as it stands.
    EXPECT_EQ(eng::Files::resolve(tmp / "secret.txt"), tmp / "secret.txt");
    EXPECT_EQ(eng::Files::resolve(tmp / "first/../secret.txt"), tmp / "first/../secret.txt");
    EXPECT_EQ(eng::Files::resolve(tmp / "nothing.txt"), "");
}

TEST_F(FilesTest, ReadAllKeepsEveryByte) {
    const std::string bytes("a\0b\xff\n\r", 6);
    writeFile(tmp / "bin", bytes);
    std::string out = "stale";
    ASSERT_TRUE(eng::Files::readAll(tmp / "bin", out));
    EXPECT_EQ(out, bytes);
    EXPECT_FALSE(eng::Files::readAll(tmp / "none", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(eng::Files::readAll(tmp.path(), out)) << "a directory";
}

TEST_F(FilesTest, WritableDirIsCreatedWithItsParentsAndEndsWithSlash) {
    eng::Files::setWritableDir(tmp / "a/b/c");
    EXPECT_EQ(eng::Files::writableDir(), tmp / "a/b/c/");
    struct stat st {};
    ASSERT_EQ(::stat((tmp / "a/b/c").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(FilesTest, WritableDirDefaultsUnderXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (tmp / "xdg").c_str(), 1);
    eng::Files::setWritableDir("");
    std::string dir = eng::Files::writableDir();
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dir, tmp / "xdg/tarvelle/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
